import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Home',
    subtitle: 'Your horses, your latest analysis and news from the community at a glance',
    startGuide: 'Start the guide',
    analyzedOn: 'analyzed on',
    blogDescription: 'Tips on gait, care and training from our blog.',
    openBlog: 'Open the blog',
    card1: {
      horseInEvidence: 'Horse in evidence',
      years: 'years',
      breed: 'Breed',
      age: 'Age',
      color: 'Color',
      gender: 'Gender',
      addFirstHorse: 'Add your first horse to see it here.',
      viewHorse: 'View horse',
      goToHorses: 'Go to horses',
    },
    card2: {
      lastAnalysis: 'Last analysis',
      unknownHorse: 'Unknown Horse',
      recently: 'recently',
      gait: 'Gait',
      anomalies: 'Anomalies',
      analyzeFirstVideo: 'Analyze your first video to see the result here.',
      viewAnalysis: 'View analysis',
      goToAnalyses: 'Go to analyses',
    },
    card3: {
      title: 'Horse of the week',
      noHorseFoundTitle: 'No horse of the week',
      noHorseFoundDescription: 'No horse has been chosen this week. Have a look again soon!',
      visitSite: 'Visit our site',
    },
    videoTips: 'Video Tips',
  },
} satisfies Dictionary;
