import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Add entry',
    diaryNoResults: 'No diary entries match your search.',
    tabInfo: 'Info',
    tabDiary: 'Diary',
    tabAnalyses: 'Analyses',
    tabDocuments: 'Files',
    loadFailed: 'Failed to load horse details',
    imageLoadFailed: 'Failed to load image. Please try again.',
    birthdayBadge: 'Happy birthday!',
    description:
      'Everything about {name} in one place: {possessive} profile, diary, costs, analyses and files.',
    chatAboutHorse: 'Ask about {name}',
    infoTitle: 'Information',
    infoDescription: 'Profile and identification of the horse.',
    analysesDescription: 'Gait analyses of this horse. Select two of the same gait to compare them.',
    diaryDescription: 'Care, health and training notes of {name}.',
    diarySearch: 'Search the diary…',
  },
} satisfies Dictionary;
