import type { Dictionary } from '../../dictionary';

export default {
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
