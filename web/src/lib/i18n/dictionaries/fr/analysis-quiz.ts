import type { Dictionary } from '../../dictionary';

export default {
  analysisQuiz: {
    title: 'Avant votre première analyse, un petit quiz',
    description:
      "Sept questions rapides pour vous aider à filmer une vidéo que Pelmora peut analyser. Chaque réponse est accompagnée d'une explication.",
    continueToQuiz: 'Petit quiz',
    start: 'Commencer le quiz',
    questionProgress: 'Question {current} sur {total}',
    correct: 'Correct !',
    incorrect: 'Pas tout à fait.',
    next: 'Question suivante',
    finish: 'Continuer vers la vidéo',
    questions: {
      passes: {
        question: 'Que doit contenir votre enregistrement ?',
        option0: 'Un seul passage propre : si le cheval se déplace bien, un suffit.',
        option1: "Deux passages complets, un dans chaque sens, l'un juste après l'autre.",
        explanation:
          "Pelmora compare les deux côtés du cheval : le cheval entre d'un côté, traverse et sort de l'autre, puis revient de ce côté, retraverse et sort. Si vous filmez plus de passages, la pré-analyse garde automatiquement la meilleure paire.",
      },
      turn: {
        question: 'Où le cheval doit-il faire demi-tour entre les deux passages ?',
        option0: "Hors du cadre, après être complètement sorti de l'image.",
        option1: "Au milieu du cadre, pour ne jamais quitter l'image.",
        explanation:
          "Chaque passage compte depuis l'entrée du cheval dans le cadre jusqu'à sa sortie. S'il fait demi-tour dans le cadre, les deux passages n'en font plus qu'un et l'analyse échoue.",
      },
      stillCamera: {
        question: 'Que doit faire la caméra pendant que le cheval passe ?',
        option0: 'Suivre le cheval et zoomer pour le garder grand et centré.',
        option1: 'Rester parfaitement immobile, sans zoomer : le cheval traverse le cadre et en sort.',
        explanation:
          "Avec une caméra immobile, le cheval entre dans le cadre et en sort : c'est ainsi que Pelmora trouve les passages. Suivre le cheval ou zoomer modifie aussi sa taille et son mouvement dans l'image.",
      },
      size: {
        question: 'Quelle taille le cheval doit-il avoir dans le cadre ?',
        option0:
          'Grand, occupant la plus grande partie de la largeur du cadre, pour que chaque détail soit visible.',
        option1: 'Environ un quart de la largeur du cadre, filmé à 8–10 m, avec tout le corps visible.',
        explanation:
          "Si le cheval paraît trop grand ou trop petit dans le cadre, l'analyse s'arrête. Filmer de profil à 8–10 m donne la bonne taille.",
      },
      orientation: {
        question: 'Comment devez-vous tenir le téléphone ?',
        option0: "À l'horizontale (paysage), à hauteur de poitrine, sur un trépied ou un support stable.",
        option1: 'À la verticale (portrait), pour que tout le cheval tienne de la tête aux sabots.',
        explanation:
          'En paysage, le cheval a la place de traverser le cadre et chaque passage dure assez longtemps. Une caméra stable à hauteur de poitrine évite les angles déformés.',
      },
      environment: {
        question: "Que peut-il y avoir dans l'image pendant les passages ?",
        option0: 'Uniquement le cheval analysé, en bonne lumière, sans rien qui passe devant lui.',
        option1: "D'autres chevaux, tant qu'ils restent à l'arrière-plan.",
        explanation:
          "D'autres chevaux peuvent perturber la détection, et des personnes, des clôtures ou des objets devant le cheval masquent des points du corps. Un arrière-plan uni qui contraste avec la robe aide aussi.",
      },
      autoCut: {
        question: 'Comment filmez-vous les deux passages ?',
        option0:
          "Dans une seule vidéo : lancez l'enregistrement, puis faites entrer le cheval d'un côté, traverser et sortir de l'autre, revenir de ce côté, retraverser et sortir. Vous avez jusqu'à 2 minutes.",
        option1: "Arrêter l'enregistrement après chaque passage et faire une vidéo séparée pour chacun.",
        explanation:
          "Laissez simplement la caméra enregistrer : vous avez le temps d'aller chercher le cheval et de faire les deux passages. La pré-analyse ne garde ensuite automatiquement que les deux passages et, si la vidéo est bonne, vous pouvez l'envoyer pour l'analyse finale.",
      },
    },
  },
} satisfies Dictionary;
