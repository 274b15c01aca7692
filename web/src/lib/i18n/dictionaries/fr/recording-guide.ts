import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Fermer',
  },
  analysis: {
    tips: {
      sectionTitle: 'Comment filmer une bonne vidéo',
      bothDirections: {
        title: 'Deux passages',
        do: "Filmez deux passages : le cheval entre d'un côté, traverse et sort de l'autre ; puis il revient de ce côté, retraverse et sort. Ainsi, les deux côtés du cheval sont filmés",
        dont: 'Ne filmez pas un seul passage, et ne commencez ni ne terminez la vidéo avec le cheval déjà dans le cadre',
      },
      duration: {
        title: 'Découpe automatique',
        do: "Enregistrez les deux passages dans une seule vidéo (jusqu'à 2 minutes) : le cheval entre d'un côté et sort de l'autre, puis revient dans le sens opposé et sort. Pelmora garde automatiquement la partie dont il a besoin.",
        dont: "N'arrêtez pas l'enregistrement avant que le cheval ait retraversé et soit complètement sorti du cadre du côté par où il était entré",
      },
      phonePosition: {
        title: 'Position du téléphone',
        do: "Tenez-le à l'horizontale, à hauteur de poitrine",
        dont: 'Ne filmez pas à la verticale, ni de trop haut ou trop bas',
      },
      lighting: {
        title: 'Éclairage',
        do: "Filmez à l'extérieur, en pleine lumière du jour",
        dont: 'Ne filmez pas dans un endroit sombre ou mal éclairé',
      },
      background: {
        title: 'Arrière-plan',
        do: "Choisissez un arrière-plan simple et dégagé, d'une couleur différente de la robe du cheval",
        dont: "N'utilisez pas d'arrière-plan encombré ou chargé",
      },
      tripod: {
        title: 'Stabilité',
        do: 'Utilisez un trépied ou une surface stable',
        dont: "Ne filmez pas à main levée si l'image tremble",
      },
      horseInFrame: {
        title: 'Cheval dans le cadre',
        do: "Gardez le téléphone immobile et cadrez pour que tout le cheval, des oreilles aux sabots, tienne dans l'image pendant qu'il traverse d'un côté à l'autre",
        dont: 'Ne déplacez pas le téléphone pour suivre le cheval : laissez-le entrer dans le cadre et en sortir de lui-même',
      },
      walkStraight: {
        title: 'Ligne droite',
        do: 'Marchez en ligne droite',
        dont: 'Ne marchez pas en cercle ni en zigzag',
      },
      avoidZoom: {
        title: 'Pas de zoom',
        do: 'Restez à 8-10 mètres du cheval',
        dont: "Ne zoomez pas pendant l'enregistrement",
      },
      noOtherHorses: {
        title: 'Aucun autre cheval',
        do: 'Filmez uniquement le cheval que vous voulez analyser, sans autre cheval visible',
        dont: "N'ayez pas d'autres chevaux dans le cadre ni à l'arrière-plan",
      },
    },
  },
  guideTour: {
    tipProgress: 'Conseil {current} sur {total}',
    bntPrev: 'Précédent',
    bntNext: 'Suivant',
    bntStart: 'Commencer',
    bntRestart: 'Recommencer le guide',
  },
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
