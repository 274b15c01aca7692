import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Więcej informacji',
    passes: {
      passLabel: 'Przejście {number}',
      frames: 'Klatki {start}–{end}',
    },
    headBobbing: {
      title: 'Analiza ruchu przodu',
      relativeToWithers: '(Względem kłębu)',
      description:
        'Ten wykres śledzi pionowy ruch głowy i przednich kopyt. Kiwanie głową może wskazywać na kulawiznę kończyny przedniej.',
      info: 'Każda linia biegnie od 0 (najniższy punkt w tym przejściu) do 100 (najwyższy). U zdrowego konia głowa opada tak samo przy podparciu każdej kończyny przedniej. Jeśli głowa unosi się, gdy przednia kończyna stoi na ziemi, koń może ją oszczędzać. Paski nad wykresem pokazują, kiedy każda kończyna jest na ziemi (podpór) i w powietrzu (przenoszenie).',
      head: 'Głowa',
      leftFront: 'Lewe przednie kopyto',
      rightFront: 'Prawe przednie kopyto',
    },
    croupBobbing: {
      title: 'Analiza ruchu tyłu',
      relativeToCroup: '(Względem zadu)',
      description:
        'Ten wykres śledzi pionowy ruch zadu (miednicy) i tylnych kopyt. Asymetria miednicy może wskazywać na kulawiznę kończyny tylnej.',
      info: 'Każda linia biegnie od 0 (najniższy punkt w tym przejściu) do 100 (najwyższy). U zdrowego konia miednica porusza się tak samo nad obiema kończynami tylnymi. Jeśli miednica unosi się, gdy tylna kończyna stoi na ziemi, koń może ją oszczędzać. Paski nad wykresem pokazują, kiedy każda kończyna jest na ziemi (podpór) i w powietrzu (przenoszenie).',
      croup: 'Zad (miednica)',
      leftHind: 'Lewe tylne kopyto',
      rightHind: 'Prawe tylne kopyto',
    },
    asymmetry: {
      leftFront: 'Lewa przednia',
      rightFront: 'Prawa przednia',
      leftHind: 'Lewa tylna',
      rightHind: 'Prawa tylna',
      types: {
        head_wither_angle_asymmetry: 'Asymetria kąta głowa-kłąb',
        head_bobbing_asymmetry: 'Asymetria kiwania głową',
        pelvic_asymmetry: 'Asymetria ruchu miednicy',
        stride_asymmetry: 'Asymetria czasu trwania kroku',
        stride_length_asymmetry: 'Asymetria długości kroku',
        height_asymmetry: 'Asymetria wysokości kroku',
        stance_duration_asymmetry: 'Asymetria czasu podporu',
        rear_leg_angle_asymmetry: 'Asymetria kątów kończyn tylnych',
        front_leg_angle_asymmetry: 'Asymetria kątów kończyn przednich',
      },
      descriptions: {
        head_wither_angle_asymmetry:
          'Głowa unosi się bardziej w podporze chorej kończyny, kompensacyjne kiwnięcie',
        head_bobbing_asymmetry: 'Głowa jest wyżej w fazie podporu chorej kończyny',
        pelvic_asymmetry: 'Biodro unosi się w podporze chorej kończyny, kompensacja miednicą',
        stride_asymmetry: 'Krok trwa krócej po stronie chorej',
        stride_length_asymmetry: 'Krok jest krótszy po stronie chorej',
        height_asymmetry: 'Krok jest niższy po stronie chorej, mniejsze zgięcie',
        stance_duration_asymmetry: 'Podpór jest krótszy po stronie chorej, odciążanie kończyny',
        rear_leg_angle_asymmetry: 'Mniejsze zgięcie stawów chorej kończyny tylnej',
        front_leg_angle_asymmetry: 'Mniejsze zgięcie stawów chorej kończyny przedniej',
      },
    },
  },
} satisfies Dictionary;
