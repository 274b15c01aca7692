import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Close',
  },
  analysis: {
    tips: {
      sectionTitle: 'How to record a good video',
      bothDirections: {
        title: 'Two Passes',
        do: 'Film two passes: the horse enters from one side, crosses and exits on the other; then it comes back in from that side, crosses back and exits. This way both sides of the horse are filmed',
        dont: 'Do not film only one pass, and do not start or end the video with the horse already inside the frame',
      },
      duration: {
        title: 'Automatic Cut',
        do: 'Record both passes in a single video (up to 2 minutes): the horse enters from one side and exits on the other, then comes back the opposite way and exits. Pelmora automatically keeps the part it needs.',
        dont: 'Do not stop recording until the horse has crossed back and completely left the frame on the side where it first came in',
      },
      phonePosition: {
        title: 'Phone Position',
        do: 'Hold horizontally at chest height',
        dont: 'Do not record vertically or from too high/low',
      },
      lighting: {
        title: 'Lighting',
        do: 'Record outdoors in good daylight',
        dont: 'Do not record in dark or poorly lit environments',
      },
      background: {
        title: 'Background',
        do: 'Choose a simple, clean background, different to the horse coat color',
        dont: 'Do not use cluttered or busy backgrounds',
      },
      tripod: {
        title: 'Stability',
        do: 'Use a tripod or stable surface',
        dont: 'Do not record handheld if the video is shaky',
      },
      horseInFrame: {
        title: 'Horse in Frame',
        do: 'Keep the phone still and frame it so the whole horse, from ears to hooves, fits in the picture as it crosses from one side to the other',
        dont: 'Do not move the phone to follow the horse: let it enter and leave the frame on its own',
      },
      walkStraight: {
        title: 'Straight Line',
        do: 'Walk in a straight line',
        dont: 'Do not walk in circles or zigzag',
      },
      avoidZoom: {
        title: 'No Zoom',
        do: 'Maintain 8-10 meters distance from the horse',
        dont: 'Do not zoom in during recording',
      },
      noOtherHorses: {
        title: 'No Other Horses',
        do: 'Film only the horse you want to analyze, with no other horses visible',
        dont: 'Do not have other horses in the frame or in the background',
      },
    },
  },
  guideTour: {
    tipProgress: 'Tip {current} of {total}',
    bntPrev: 'Previous',
    bntNext: 'Next',
    bntStart: 'Get started',
    bntRestart: 'Restart Guide',
  },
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
