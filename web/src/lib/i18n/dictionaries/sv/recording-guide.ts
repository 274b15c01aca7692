import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Stäng',
  },
  analysis: {
    tips: {
      sectionTitle: 'Så spelar du in en bra video',
      bothDirections: {
        title: 'Två passager',
        do: 'Filma två passager: hästen kommer in från ena sidan, korsar bilden och går ut på den andra; sedan kommer den tillbaka in från den sidan, korsar tillbaka och går ut. Då filmas hästens båda sidor',
        dont: 'Filma inte bara en passage, och börja eller sluta inte videon med hästen redan i bild',
      },
      duration: {
        title: 'Automatisk klippning',
        do: 'Spela in båda passagerna i en enda video (upp till 2 minuter): hästen kommer in från ena sidan och går ut på den andra, kommer sedan tillbaka åt motsatt håll och går ut. Pelmora behåller automatiskt den del som behövs.',
        dont: 'Sluta inte spela in förrän hästen har korsat tillbaka och helt lämnat bilden på den sida där den först kom in',
      },
      phonePosition: {
        title: 'Telefonens position',
        do: 'Håll den vågrätt i brösthöjd',
        dont: 'Spela inte in lodrätt eller från för högt/lågt',
      },
      lighting: {
        title: 'Ljus',
        do: 'Spela in utomhus i gott dagsljus',
        dont: 'Spela inte in i mörka eller dåligt upplysta miljöer',
      },
      background: {
        title: 'Bakgrund',
        do: 'Välj en enkel, ren bakgrund med en annan färg än hästens päls',
        dont: 'Använd inte röriga eller plottriga bakgrunder',
      },
      tripod: {
        title: 'Stabilitet',
        do: 'Använd ett stativ eller ett stadigt underlag',
        dont: 'Filma inte på fri hand om bilden skakar',
      },
      horseInFrame: {
        title: 'Hästen i bild',
        do: 'Håll telefonen stilla och välj utsnittet så att hela hästen, från öronen till hovarna, ryms i bilden när den korsar från ena sidan till den andra',
        dont: 'Flytta inte telefonen för att följa hästen: låt den komma in i och lämna bilden på egen hand',
      },
      walkStraight: {
        title: 'Rak linje',
        do: 'Gå i en rak linje',
        dont: 'Gå inte i cirklar eller sicksack',
      },
      avoidZoom: {
        title: 'Ingen zoom',
        do: 'Håll 8-10 meters avstånd till hästen',
        dont: 'Zooma inte under inspelningen',
      },
      noOtherHorses: {
        title: 'Inga andra hästar',
        do: 'Filma bara hästen du vill analysera, utan andra hästar synliga',
        dont: 'Ha inga andra hästar i bilden eller i bakgrunden',
      },
    },
  },
  guideTour: {
    tipProgress: 'Tips {current} av {total}',
    bntPrev: 'Föregående',
    bntNext: 'Nästa',
    bntStart: 'Kom igång',
    bntRestart: 'Starta om guiden',
  },
  analysisQuiz: {
    title: 'Innan din första analys: ett kort quiz',
    description:
      'Sju snabba frågor som hjälper dig att spela in en video som Pelmora kan analysera. Varje svar har en förklaring.',
    continueToQuiz: 'Snabbquiz',
    start: 'Starta quiz',
    questionProgress: 'Fråga {current} av {total}',
    correct: 'Rätt!',
    incorrect: 'Inte riktigt.',
    next: 'Nästa fråga',
    finish: 'Fortsätt till videon',
    questions: {
      passes: {
        question: 'Vad måste din inspelning innehålla?',
        option0: 'En ren passage: om hästen rör sig bra räcker det med en.',
        option1: 'Två hela passager, en i varje riktning, direkt efter varandra.',
        explanation:
          'Pelmora jämför hästens båda sidor: hästen kommer in från ena sidan, korsar bilden och går ut på den andra, kommer sedan tillbaka in från den sidan, korsar tillbaka och går ut. Om du spelar in fler passager behåller förhandsanalysen automatiskt det bästa paret.',
      },
      turn: {
        question: 'Var ska hästen vända mellan de två passagerna?',
        option0: 'Utanför bilden, efter att den helt har lämnat bilden.',
        option1: 'Mitt i bilden, så att den aldrig lämnar bilden.',
        explanation:
          'Varje passage räknas från att hästen kommer in i bilden tills den lämnar den. Om den vänder inne i bilden smälter de två passagerna ihop till en och analysen misslyckas.',
      },
      stillCamera: {
        question: 'Vad ska kameran göra medan hästen passerar?',
        option0: 'Följa hästen och zooma in så att den förblir stor och centrerad.',
        option1: 'Stå helt stilla, utan zoom: hästen korsar bilden och lämnar den.',
        explanation:
          'Med en stilla kamera kommer hästen in i bilden och lämnar den, och det är så Pelmora hittar passagerna. Att följa eller zooma ändrar också hästens storlek och rörelse i bilden.',
      },
      size: {
        question: 'Hur stor ska hästen synas i bilden?',
        option0: 'Stor, så att den fyller större delen av bildens bredd och varje detalj syns.',
        option1: 'Ungefär en fjärdedel av bildens bredd, filmad på 8–10 m avstånd, med hela kroppen synlig.',
        explanation:
          'Om hästen syns för stor eller för liten i bilden avbryts analysen. Att filma från sidan på 8–10 m ger rätt storlek.',
      },
      orientation: {
        question: 'Hur ska du hålla telefonen?',
        option0: 'Vågrätt (liggande) i brösthöjd, på ett stativ eller ett stadigt stöd.',
        option1: 'Lodrätt (stående), så att hela hästen ryms från huvud till hovar.',
        explanation:
          'Liggande har hästen plats att korsa bilden och varje passage varar tillräckligt länge. En stadig kamera i brösthöjd undviker förvrängda vinklar.',
      },
      environment: {
        question: 'Vad får synas i bilden under passagerna?',
        option0: 'Bara hästen som analyseras, i bra ljus, utan att något passerar framför den.',
        option1: 'Andra hästar går bra, så länge de håller sig i bakgrunden.',
        explanation:
          'Andra hästar kan förvirra igenkänningen, och människor, staket eller föremål framför hästen döljer kroppspunkter. En enfärgad bakgrund som kontrasterar mot pälsen hjälper också.',
      },
      autoCut: {
        question: 'Hur spelar du in de två passagerna?',
        option0:
          'I en video: starta inspelningen och låt sedan hästen komma in från ena sidan, korsa och gå ut på den andra, komma tillbaka in från den sidan, korsa tillbaka och gå ut. Du har upp till 2 minuter.',
        option1: 'Stoppa inspelningen efter varje passage och gör en separat video för var och en.',
        explanation:
          'Låt bara kameran fortsätta spela in: det finns tid att hämta hästen och göra båda passagerna. Förhandsanalysen behåller sedan automatiskt bara de två passagerna och om videon är bra kan du skicka den för den slutliga analysen.',
      },
    },
  },
} satisfies Dictionary;
