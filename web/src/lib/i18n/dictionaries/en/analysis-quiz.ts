import type { Dictionary } from '../../dictionary';

export default {
  analysisQuiz: {
    title: 'Before your first analysis, a quick quiz',
    description:
      'Seven quick questions to help you record a video Pelmora can analyze. Each answer includes an explanation.',
    continueToQuiz: 'Quick quiz',
    start: 'Start quiz',
    questionProgress: 'Question {current} of {total}',
    correct: 'Correct!',
    incorrect: 'Not quite.',
    next: 'Next question',
    finish: 'Continue to video',
    questions: {
      passes: {
        question: 'What must your recording contain?',
        option0: 'One clean pass: if the horse moves well, one is enough.',
        option1: 'Two complete passes, one in each direction, one right after the other.',
        explanation:
          'Pelmora compares both sides of the horse: the horse enters from one side, crosses and exits on the other, then comes back in from that side, crosses back and exits. If you record more passes, the pre-analysis automatically keeps the best pair.',
      },
      turn: {
        question: 'Where should the horse turn around between the two passes?',
        option0: 'Outside the frame, after it has completely left the picture.',
        option1: 'In the middle of the frame, so it never leaves the picture.',
        explanation:
          'Each pass counts from when the horse enters the frame until it leaves. If it turns inside the frame, the two passes merge into one and the analysis fails.',
      },
      stillCamera: {
        question: 'What should the camera do while the horse goes past?',
        option0: 'Follow the horse and zoom in to keep it large and centered.',
        option1: 'Stay completely still, without zooming: the horse crosses the frame and leaves it.',
        explanation:
          "With a still camera the horse enters and leaves the frame, which is how Pelmora finds the passes. Following or zooming also changes the horse's size and movement in the picture.",
      },
      size: {
        question: 'How big should the horse look in the frame?',
        option0: 'Large, filling most of the frame width, so every detail is visible.',
        option1: 'About a quarter of the frame width, filmed from 8–10 m away, with the whole body visible.',
        explanation:
          'If the horse looks too big or too small in the frame, the analysis stops. Filming from the side at 8–10 m gives the right size.',
      },
      orientation: {
        question: 'How should you hold the phone?',
        option0: 'Horizontally (landscape) at chest height, on a tripod or stable support.',
        option1: 'Vertically (portrait), so the whole horse fits from head to hooves.',
        explanation:
          'In landscape the horse has room to cross the frame and each pass lasts long enough. A steady camera at chest height avoids distorted angles.',
      },
      environment: {
        question: 'What can be in the picture during the passes?',
        option0: 'Only the horse being analyzed, in good light, with nothing passing in front of it.',
        option1: 'Other horses are fine, as long as they stay in the background.',
        explanation:
          'Other horses can confuse the detection, and people, fences or objects in front of the horse hide body points. A plain background that contrasts with the coat also helps.',
      },
      autoCut: {
        question: 'How do you record the two passes?',
        option0:
          'In one video: start recording, then have the horse enter from one side, cross and exit on the other, come back in from that side, cross back and exit. You have up to 2 minutes.',
        option1: 'Stop recording after each pass and make a separate video for each one.',
        explanation:
          "Just leave the camera recording: there's time to get the horse and do both passes. The pre-analysis then automatically keeps only the two passes and, if the video is OK, you can send it for the final analysis.",
      },
    },
  },
} satisfies Dictionary;
