import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Calendar',
    filterAllHorses: 'All Horses',
    filterByHorse: 'Filter by horse',
    dayDetails: 'Day Details',
    birthdays: 'Birthdays',
    bornOn: 'Born on {date}',
    analyses: 'Analyses',
    noEvents: 'No events on this day',
    reminders: 'Reminders',
    foundInFiles: 'Found in files',
    foundInFilesHint:
      'The AI found these dates in your files. Add them to the diary to get reminders, or attach the file to the existing entry.',
    planned: 'Planned',
    alreadyInDiary: 'Already in the diary: {entry}, {date}',
    linkFile: 'Attach file to this entry',
    addToDiary: 'Add to diary',
    dismiss: 'Dismiss',
    fileLinked: 'File attached to the diary entry',
    dateDismissed: 'Date dismissed',
    addReminder: 'Add Reminder',
    selectHorse: 'Select horse',
    selectCategory: 'Select category',
    goToDiary: 'Go to Diary',
    selectHorseFirst: 'Choose a horse first',
    selectCategoryFirst: 'Choose a category first',
    legend: 'Legend',
    noHorses: 'Add a horse to see its analyses, diary reminders and birthdays here.',
  },
} satisfies Dictionary;
