import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Tip {current} of {total}',
    bntPrev: 'Previous',
    bntNext: 'Next',
    bntStart: 'Get started',
    bntRestart: 'Restart Guide',
    title: 'Getting Started with Pelmora',
    stepProgress: 'Step {current} of {total}',
    welcome: {
      title: 'Welcome to Pelmora!',
      description:
        'Pelmora looks after your horses: gait analysis from a video, a health diary and an AI assistant that knows your horses. This short tour shows you around.',
    },
    horses: {
      title: 'Manage your horses',
      description:
        'Add each horse with its photo, breed and details. Everything you record is kept per horse.',
    },
    createAnalysis: {
      title: 'Create a gait analysis',
      description:
        'Film your horse at walk or trot and upload the video. Pelmora measures the movement and looks for irregularities.',
    },
    results: {
      title: 'Explore your results',
      description:
        'See the symmetry of each limb, the key values and the marked video, with an explanation of what they mean.',
    },
    compare: {
      title: 'Compare over time',
      description:
        'Put analyses side by side to see how your horse develops after treatment, training or a break.',
    },
    diary: {
      title: 'Diary & reminders',
      description:
        "Record vet visits, farrier appointments, feeding and costs, and get reminded of what's due.",
    },
    files: {
      title: 'Files read by AI',
      description:
        'Save vet reports, X-rays and invoices. Pelmora AI reads each file, names it clearly and notes its dates.',
    },
    aiChat: {
      title: 'Chat with Pelmora AI',
      description: 'Ask questions about your horse. The assistant knows its analyses, diary and files.',
    },
    sharing: {
      title: 'Share & collaborate',
      description:
        'Share a horse with your vet, trainer or farrier and choose what each of them may see or edit.',
    },
    notifications: {
      title: 'Stay updated',
      description:
        'Get a notification when an analysis is ready, a reminder is due or someone shares a horse with you.',
    },
    ready: {
      title: "You're ready to use Pelmora!",
      description:
        'Start by adding a horse or recording a first video. You can restart this tour from the home page at any time.',
    },
  },
} satisfies Dictionary;
