import type { Dictionary } from '../../dictionary';

export default {
  analysisQuiz: {
    title: 'Vor deiner ersten Analyse ein kurzes Quiz',
    description:
      'Sieben kurze Fragen, die dir helfen, ein Video aufzunehmen, das Pelmora analysieren kann. Zu jeder Antwort gibt es eine Erklärung.',
    continueToQuiz: 'Kurzes Quiz',
    start: 'Quiz starten',
    questionProgress: 'Frage {current} von {total}',
    correct: 'Richtig!',
    incorrect: 'Nicht ganz.',
    next: 'Nächste Frage',
    finish: 'Weiter zum Video',
    questions: {
      passes: {
        question: 'Was muss deine Aufnahme enthalten?',
        option0: 'Einen sauberen Durchgang: Wenn sich das Pferd gut bewegt, reicht einer.',
        option1: 'Zwei vollständige Durchgänge, einen in jede Richtung, direkt nacheinander.',
        explanation:
          'Pelmora vergleicht beide Seiten des Pferdes: Das Pferd kommt von einer Seite ins Bild, durchquert es und verlässt es auf der anderen, dann kommt es von dieser Seite zurück, durchquert das Bild erneut und verlässt es. Nimmst du mehr Durchgänge auf, behält die Voranalyse automatisch das beste Paar.',
      },
      turn: {
        question: 'Wo soll das Pferd zwischen den beiden Durchgängen wenden?',
        option0: 'Außerhalb des Bildes, nachdem es das Bild vollständig verlassen hat.',
        option1: 'In der Mitte des Bildes, damit es das Bild nie verlässt.',
        explanation:
          'Jeder Durchgang zählt vom Eintreten des Pferdes ins Bild bis zu seinem Verlassen. Wendet es innerhalb des Bildes, verschmelzen die beiden Durchgänge zu einem und die Analyse schlägt fehl.',
      },
      stillCamera: {
        question: 'Was soll die Kamera tun, während das Pferd vorbeigeht?',
        option0: 'Dem Pferd folgen und heranzoomen, damit es groß und mittig bleibt.',
        option1: 'Völlig still stehen, ohne Zoom: Das Pferd durchquert das Bild und verlässt es.',
        explanation:
          'Bei einer ruhigen Kamera kommt das Pferd ins Bild und verlässt es wieder; daran erkennt Pelmora die Durchgänge. Mitschwenken oder Zoomen verändert außerdem Größe und Bewegung des Pferdes im Bild.',
      },
      size: {
        question: 'Wie groß soll das Pferd im Bild erscheinen?',
        option0: 'Groß, über den größten Teil der Bildbreite, damit jedes Detail zu sehen ist.',
        option1:
          'Etwa ein Viertel der Bildbreite, aus 8–10 m Entfernung gefilmt, mit dem ganzen Körper im Bild.',
        explanation:
          'Erscheint das Pferd im Bild zu groß oder zu klein, bricht die Analyse ab. Von der Seite aus 8–10 m gefilmt, stimmt die Größe.',
      },
      orientation: {
        question: 'Wie solltest du das Handy halten?',
        option0: 'Quer (Querformat) auf Brusthöhe, auf einem Stativ oder einer festen Unterlage.',
        option1: 'Hochkant (Hochformat), damit das ganze Pferd vom Kopf bis zu den Hufen hineinpasst.',
        explanation:
          'Im Querformat hat das Pferd Platz, das Bild zu durchqueren, und jeder Durchgang dauert lange genug. Eine ruhige Kamera auf Brusthöhe vermeidet verzerrte Blickwinkel.',
      },
      environment: {
        question: 'Was darf während der Durchgänge im Bild sein?',
        option0: 'Nur das zu analysierende Pferd, bei gutem Licht, ohne dass etwas vor ihm vorbeigeht.',
        option1: 'Andere Pferde sind in Ordnung, solange sie im Hintergrund bleiben.',
        explanation:
          'Andere Pferde können die Erkennung verwirren, und Menschen, Zäune oder Gegenstände vor dem Pferd verdecken Körperpunkte. Ein ruhiger Hintergrund, der sich vom Fell abhebt, hilft außerdem.',
      },
      autoCut: {
        question: 'Wie nimmst du die beiden Durchgänge auf?',
        option0:
          'In einem Video: Starte die Aufnahme, dann lass das Pferd von einer Seite ins Bild kommen, es durchqueren und auf der anderen Seite verlassen, von dieser Seite zurückkommen, erneut durchqueren und das Bild verlassen. Du hast bis zu 2 Minuten Zeit.',
        option1: 'Die Aufnahme nach jedem Durchgang beenden und für jeden ein eigenes Video machen.',
        explanation:
          'Lass die Kamera einfach weiterlaufen: Es bleibt genug Zeit, das Pferd zu holen und beide Durchgänge zu machen. Die Voranalyse behält dann automatisch nur die beiden Durchgänge, und wenn das Video in Ordnung ist, kannst du es zur endgültigen Analyse senden.',
      },
    },
  },
} satisfies Dictionary;
