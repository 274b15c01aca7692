import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'More information',
    passes: {
      passLabel: 'Pass {number}',
      frames: 'Frames {start}–{end}',
    },
    headBobbing: {
      title: 'Front Bobbing Analysis',
      relativeToWithers: '(Relative to withers)',
      description:
        'This line graph tracks the vertical movement of the head and front feet. Head bobbing patterns can indicate potential front limb lameness.',
      info: "Each line is scaled from 0 (lowest point in this pass) to 100 (highest). In a sound horse the head drops by the same amount at each front foot's impact. When the head rises while one front foot is on the ground, that leg may be spared. The bars above the chart show when each leg is on the ground (stance) and in the air (swing).",
      head: 'Head',
      leftFront: 'Left Front Foot',
      rightFront: 'Right Front Foot',
    },
    croupBobbing: {
      title: 'Back Bobbing Analysis',
      relativeToCroup: '(Relative to croup)',
      description:
        'This line graph tracks the vertical movement of the croup (pelvis) and hind feet. Pelvic asymmetry can indicate potential hind limb lameness.',
      info: 'Each line is scaled from 0 (lowest point in this pass) to 100 (highest). In a sound horse the pelvis moves the same way over both hind legs. When the pelvis rises while one hind foot is on the ground (a hip hike), that leg may be spared. The bars above the chart show when each leg is on the ground (stance) and in the air (swing).',
      croup: 'Croup (Pelvis)',
      leftHind: 'Left Hind Foot',
      rightHind: 'Right Hind Foot',
    },
    asymmetry: {
      leftFront: 'Left Front',
      rightFront: 'Right Front',
      leftHind: 'Left Hind',
      rightHind: 'Right Hind',
      types: {
        head_wither_angle_asymmetry: 'Head-Wither Angle Asymmetry',
        head_bobbing_asymmetry: 'Head Bobbing Asymmetry',
        pelvic_asymmetry: 'Pelvic Movement Asymmetry',
        stride_asymmetry: 'Stride Duration Asymmetry',
        stride_length_asymmetry: 'Stride Length Asymmetry',
        height_asymmetry: 'Step Height Asymmetry',
        stance_duration_asymmetry: 'Stance Duration Asymmetry',
        rear_leg_angle_asymmetry: 'Rear Leg Angle Asymmetry',
        front_leg_angle_asymmetry: 'Front Leg Angle Asymmetry',
      },
      descriptions: {
        head_wither_angle_asymmetry: "Head raises more during affected leg's stance, compensatory head nod",
        head_bobbing_asymmetry: "Head position is higher during affected leg's stance phase",
        pelvic_asymmetry: "Hip hike during affected leg's stance, pelvic compensation",
        stride_asymmetry: 'Stride duration is shorter on affected side',
        stride_length_asymmetry: 'Stride length is shorter on affected side',
        height_asymmetry: 'Step height is lower on affected side, reduced limb flexion',
        stance_duration_asymmetry: 'Stance time is shorter on affected side, weight offloading',
        rear_leg_angle_asymmetry: 'Reduced joint flexion on affected hind limb',
        front_leg_angle_asymmetry: 'Reduced joint flexion on affected front limb',
      },
    },
  },
} satisfies Dictionary;
