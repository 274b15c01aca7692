import type { Dictionary } from '../../dictionary';

export default {
  analysisQuiz: {
    title: 'Antes de tu primer análisis, un breve cuestionario',
    description:
      'Siete preguntas rápidas para ayudarte a grabar un vídeo que Pelmora pueda analizar. Cada respuesta incluye una explicación.',
    continueToQuiz: 'Cuestionario rápido',
    start: 'Empezar el cuestionario',
    questionProgress: 'Pregunta {current} de {total}',
    correct: '¡Correcto!',
    incorrect: 'No exactamente.',
    next: 'Siguiente pregunta',
    finish: 'Continuar al vídeo',
    questions: {
      passes: {
        question: '¿Qué debe contener tu grabación?',
        option0: 'Una pasada limpia: si el caballo se mueve bien, basta con una.',
        option1: 'Dos pasadas completas, una en cada sentido, una justo después de la otra.',
        explanation:
          'Pelmora compara los dos lados del caballo: el caballo entra por un lado, cruza y sale por el otro, después vuelve a entrar por ese lado, cruza de nuevo y sale. Si grabas más pasadas, el análisis previo conserva automáticamente el mejor par.',
      },
      turn: {
        question: '¿Dónde debe dar la vuelta el caballo entre las dos pasadas?',
        option0: 'Fuera del encuadre, después de haber salido por completo de la imagen.',
        option1: 'En el centro del encuadre, para que nunca salga de la imagen.',
        explanation:
          'Cada pasada cuenta desde que el caballo entra en el encuadre hasta que sale. Si da la vuelta dentro del encuadre, las dos pasadas se funden en una y el análisis falla.',
      },
      stillCamera: {
        question: '¿Qué debe hacer la cámara mientras pasa el caballo?',
        option0: 'Seguir al caballo y hacer zoom para mantenerlo grande y centrado.',
        option1: 'Quedarse completamente quieta, sin zoom: el caballo cruza el encuadre y sale de él.',
        explanation:
          'Con la cámara quieta, el caballo entra y sale del encuadre, y así es como Pelmora encuentra las pasadas. Seguirlo o hacer zoom también cambia el tamaño y el movimiento del caballo en la imagen.',
      },
      size: {
        question: '¿De qué tamaño debe verse el caballo en el encuadre?',
        option0: 'Grande, ocupando casi todo el ancho del encuadre, para que se vea cada detalle.',
        option1:
          'Más o menos una cuarta parte del ancho del encuadre, grabado a 8–10 m, con todo el cuerpo visible.',
        explanation:
          'Si el caballo se ve demasiado grande o demasiado pequeño en el encuadre, el análisis se detiene. Grabar de lado a 8–10 m da el tamaño adecuado.',
      },
      orientation: {
        question: '¿Cómo debes sujetar el teléfono?',
        option0: 'En horizontal, a la altura del pecho, sobre un trípode o un soporte estable.',
        option1: 'En vertical, para que quepa todo el caballo de la cabeza a los cascos.',
        explanation:
          'En horizontal el caballo tiene sitio para cruzar el encuadre y cada pasada dura lo suficiente. Una cámara estable a la altura del pecho evita ángulos distorsionados.',
      },
      environment: {
        question: '¿Qué puede aparecer en la imagen durante las pasadas?',
        option0: 'Solo el caballo que se analiza, con buena luz y sin que nada pase por delante.',
        option1: 'Otros caballos, siempre que se queden en el fondo.',
        explanation:
          'Otros caballos pueden confundir la detección, y las personas, vallas u objetos delante del caballo tapan puntos del cuerpo. También ayuda un fondo liso que contraste con el pelaje.',
      },
      autoCut: {
        question: '¿Cómo grabas las dos pasadas?',
        option0:
          'En un solo vídeo: empieza a grabar y haz que el caballo entre por un lado, cruce y salga por el otro, vuelva a entrar por ese lado, cruce de nuevo y salga. Tienes hasta 2 minutos.',
        option1: 'Dejar de grabar después de cada pasada y hacer un vídeo distinto para cada una.',
        explanation:
          'Deja la cámara grabando: hay tiempo para ir a por el caballo y hacer las dos pasadas. Después, el análisis previo conserva automáticamente solo las dos pasadas y, si el vídeo está bien, puedes enviarlo para el análisis final.',
      },
    },
  },
} satisfies Dictionary;
