import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: "We couldn't receive the video. Please try uploading it again.",
      E_VIDEO_UNREADABLE: 'This video could not be read. Please try a different video.',
      E_BACKGROUND_LOW_CONTRAST:
        'The horse blends into the background in part of the video, so its legs cannot be tracked reliably. Record again in front of a background that contrasts with the horse.',
      E_VIDEO_TOO_DARK:
        "The video is too dark to follow the horse's legs. Record again in daylight or in a well lit place, so the horse and its legs stand out clearly.",
      E_PASS_LEGS_UNCLEAR:
        "We could not tell the horse's left and right legs apart in this video, so the results would not be reliable. Record again with the main light source behind you or to your side, not behind the horse, so the side facing the camera is well lit.",
      E_VIDEO_NO_STREAM: "This file doesn't contain a video. Please choose another one.",
      E_VIDEO_FPS_LOW: 'Video frame rate is too low. Please record at 30fps or higher.',
      E_VIDEO_TOO_SHORT: 'Video is too short. Please record at least 5 seconds.',
      E_VIDEO_TOO_LONG: 'Video is too long. Please trim to 45 seconds or less.',
      E_VIDEO_RES_LOW: 'Video resolution is too low. Please record in HD (720p) or higher.',
      E_VIDEO_CONVERT: "We couldn't process this video. Please try a different one.",
      E_FRAMING_TOO_CLOSE:
        'The horse is too close to the camera. Please record with the horse further away so the full body is visible.',
      E_FRAMING_TOO_FAR:
        'The horse is too far from the camera. Please record with the horse closer so body details are visible.',
      E_PASS_VIDEO_SHORT: 'The video is too short for analysis. Please record a longer video.',
      E_PASS_INSUFFICIENT: 'Could not detect enough body parts. Please ensure the horse is clearly visible.',
      E_PASS_NO_HORSE: 'No horse was detected in the video. Please ensure the horse is visible.',
      E_PASS_NO_DIRECTION:
        "Could not determine the horse's direction. Please ensure the horse walks across the frame.",
      E_PASS_DIRECTION_UNCLEAR: "Could not determine the horse's walking direction clearly.",
      E_PASS_SINGLE:
        'Only one pass was detected. The horse must enter from one side, cross and exit on the other, then come back in from that side, cross back and exit, so both sides of the horse are filmed.',
      E_PASS_HORSE_STOPPED:
        'It seems the horse stops during a pass. It must keep moving without stopping until it has left the frame.',
      E_PASS_SPEED_MISMATCH:
        'It seems the horse moves at a different gait or speed in the two passes (for example walking one way and trotting back). It must keep the same gait and speed in both passes.',
      E_PASS_LUNGING:
        'It seems the horse moves on a circle (for example on the lunge): it passes once close to the camera and once far from it. Record two straight passes in front of the camera, at the same distance, one in each direction.',
      E_CONFIG_NOT_FOUND: 'Something went wrong on our side. Please try again or contact support.',
      E_CONFIG_LOAD: 'Something went wrong on our side. Please try again or contact support.',
      E_CONFIG_FIX: 'Something went wrong on our side. Please try again or contact support.',
      E_DLC_PROCESSING: "We couldn't analyze this video. Please try again.",
      E_NO_CSV: "We couldn't finish the analysis. Please try again.",
      E_ANALYSIS_DATA: "We couldn't finish the analysis. Please try again.",
      E_UPLOAD: 'Failed to save the analysis results. Please try again.',
      E_UPLOAD_EMPTY: 'No analysis results were saved. Please try again.',
      E_GPU_UNAVAILABLE: 'We had a temporary problem. Please try again.',
      E_UPLOAD_RESULTS: 'Error saving the analysis results. Please try again.',
      E_UNEXPECTED: 'An unexpected error occurred. Please try again or contact support.',
    },
    insights: {
      summaryTitle: 'What the analysis says',
      sectionTitles: {
        headBobbing: 'Results for head & pelvis',
        legReach: 'Results for legs amplitude',
        joints: 'Results for joint angles',
      },
      askAi: 'Ask AI',
      openTab: 'See details',
      actions: {
        newAnalysis: 'New analysis',
        compare: 'Compare analyses',
      },
      yourHorse: 'your horse',
      legs: {
        leftFront: 'the left front leg',
        rightFront: 'the right front leg',
        leftHind: 'the left hind leg',
        rightHind: 'the right hind leg',
      },
      pairs: {
        front: 'the front legs',
        hind: 'the hind legs',
        both: 'the front and hind legs',
      },
      areas: {
        headBobbing: 'Head & pelvis',
        legReach: 'Leg reach',
        joints: 'Joint angles',
      },
      head: {
        intro:
          'A horse that feels discomfort in a leg tries to put less weight on it: it lifts the head when a sore front leg lands, and its pelvis moves unevenly when a hind leg hurts. Here we compare these movements between the left and the right side.',
        frontSound: '{name} carries the head evenly on both front legs.',
        front: {
          moderate:
            '{name} lifts the head somewhat more when {leg} is on the ground. It may be a sign of discomfort in that leg, but it is not certain: worth looking into.',
          severe:
            '{name} clearly lifts the head more when {leg} is on the ground. This is a typical sign of discomfort in that leg: worth having it checked.',
        },
        frontNoSide:
          '{name} carries the head unevenly between the two front legs, but it is not clear which leg is involved.',
        frontValue:
          'Left-right difference: {diff}° in the head-wither angle ({leftValue}° in left front stance, {rightValue}° in right front stance).',
        frontDifference: 'Left-right difference: {diff}° in the head-wither angle.',
        frontValuePct:
          'Left-right difference: {si}% of how much the head-wither angle changes in each stride.',
        verticalAgrees:
          "The head's up-and-down movement points to {leg} as well, which makes the finding clearer.",
        verticalOther:
          "The head's up-and-down movement points rather to the {leg}: record again to see which repeats.",
        verticalOnly:
          "It shows in the head's up-and-down movement over {leg}; the head-wither angle stays even.",
        verticalEven: "The head's up-and-down movement, on the other hand, is even.",
        hindSound: 'The pelvis moves evenly on both hind legs.',
        hind: {
          moderate:
            'The pelvis moves somewhat less evenly when {leg} is on the ground. It may be a sign of discomfort in that leg, but it is not certain: worth looking into.',
          severe:
            'The pelvis moves clearly unevenly when {leg} is on the ground. This is a typical sign of discomfort in that leg: worth having it checked.',
        },
        hindValue: "Left-right difference: {si}% of the pelvis's up-and-down movement.",
        hindImpact: 'The difference shows when the hind foot lands.',
        hindPushOff: 'The difference shows when the hind foot pushes off.',
        hindBoth: 'The difference shows both when the hind foot lands and when it pushes off.',
        hindConfirm:
          'Hind-leg findings are harder to see than front-leg ones: watch {name} trot in a straight line to confirm it.',
        hindWalk:
          'At walk the pelvis moves less than at trot: a recording of {name} at trot gives a clearer picture of the hind legs.',
      },
      compensation: {
        sameSide:
          'The findings on {front} and {hind} are on the same side: one of them may be the horse making up for the other.',
        diagonal:
          'The findings on {front} and {hind} are on opposite sides: a sore hind leg can make the head move as if the front leg on the other side were involved, and the other way round.',
      },
      reach: {
        intro:
          'A horse that spares a leg often shortens its step: that leg swings and opens less far than the opposite one. Here we compare how far each leg reaches, left against right.',
        frontEven: 'The front legs reach about equally far.',
        hindEven: 'The hind legs reach about equally far.',
        uneven: {
          moderate:
            '{leg} reaches less far than the opposite leg (about {diff}° less). The horse may be shortening the step on that side, but it is not certain: worth looking into.',
          severe:
            '{leg} reaches clearly less far than {other} (about {diff}° less). The horse is likely shortening the step on that side: worth having it checked.',
        },
        values: 'Average opening: left {leftValue}°, right {rightValue}°.',
        openingOther:
          'The opening of the steps points rather to {leg} (about {diff}° less): record again to see which repeats.',
        swing: {
          front: {
            moderate:
              '{leg} swings back somewhat less than the opposite leg (about {diff}° less). The horse may be shortening the step on that side, but it is not certain: worth looking into.',
            severe:
              '{leg} swings back clearly less than the opposite leg (about {diff}° less). The horse is likely shortening the step on that side: worth having it checked.',
          },
          hind: {
            moderate:
              '{leg} swings forward somewhat less than the opposite leg (about {diff}° less). The horse may be shortening the step on that side, but it is not certain: worth looking into.',
            severe:
              '{leg} swings forward clearly less than the opposite leg (about {diff}° less). The horse is likely shortening the step on that side: worth having it checked.',
          },
          frontValues: 'Average backward swing: left {leftValue}°, right {rightValue}°.',
          hindValues: 'Average forward swing: left {leftValue}°, right {rightValue}°.',
          hindTrot:
            'At trot the forward swing of the hind legs is easiest to compare, so this difference deserves attention.',
        },
        noData: 'There were not enough clear steps to compare how far the legs reach.',
      },
      joints: {
        intro:
          'Every joint opens and closes in each stride. We compare the joints of the left and the right side, taking into account how much these angles usually vary between two recordings of a sound horse.',
        noData:
          'The joint angles could not be compared: both sides of the horse need to be filmed, passing the camera once in each direction.',
        measured: 'We compared the joint angles of {name} between the left and the right side.',
        colours: 'Green means within the usual variation, orange a difference larger than usual.',
        allUsual: 'All differences are within the usual variation between recordings.',
        opensLess:
          '{joint} opens less than on the opposite side: {diff}° less at its most open (left {left}°, right {right}°).',
        foldsLess:
          '{joint} bends less than on the opposite side: {diff}° less at its most bent (left {left}°, right {right}°).',
        rangeLess:
          '{joint} moves through a smaller range than on the opposite side: {diff}° less (left {left}°, right {right}°).',
        fetlockDrop:
          '{joint} sinks differently from the opposite side when the leg bears weight: {diff}° of difference at its lowest point (left {left}°, right {right}°).',
        fetlockLift:
          '{joint} bends less than on the opposite side when the foot is lifted: {diff}° of difference (left {left}°, right {right}°).',
        seenBefore:
          'That is more than the usual variation (about ±{range}°) and it was already seen on {dates}: it repeats.',
        beyondUsual:
          'That is more than the usual variation between recordings (about ±{range}°): record {name} again to see if it repeats.',
        subjects: {
          left: {
            Shoulder: 'the left shoulder',
            Elbow: 'the left elbow',
            Carpus: 'the left knee (carpus)',
            FrontFetlock: 'the left front fetlock',
            Hip: 'the left hip',
            Stifle: 'the left stifle',
            Hock: 'the left hock',
            HindFetlock: 'the left hind fetlock',
          },
          right: {
            Shoulder: 'the right shoulder',
            Elbow: 'the right elbow',
            Carpus: 'the right knee (carpus)',
            FrontFetlock: 'the right front fetlock',
            Hip: 'the right hip',
            Stifle: 'the right stifle',
            Hock: 'the right hock',
            HindFetlock: 'the right hind fetlock',
          },
        },
      },
      notes: {
        quality:
          'The video quality is limited: take these results as an indication, and record again in better conditions if you can.',
        qualityFewStrides:
          'The video quality is limited and only a few strides could be measured: take these results as an indication, and record again with more clear strides.',
        fewStrides:
          'Only a few strides could be measured, so the results are less reliable: a longer recording gives a clearer picture.',
        gait: {
          unknown: 'The gait was not recognised, so the limits for walk were used.',
          other: 'The analysis is made for walk and trot: with this gait the results are less reliable.',
        },
        oneDirection:
          'The horse was filmed in one direction only: to compare the joints of both sides, record it passing the camera once in each direction.',
      },
      report: {
        headNone: 'The head and pelvis move evenly: no sign of lameness in these movements.',
        headLegs: {
          moderate: 'The head and pelvis show a clear asymmetry, consistent with lameness involving {legs}.',
          severe:
            'The head and pelvis of {name} show a marked asymmetry, typical of lameness involving {legs}.',
        },
        headLeg: {
          moderate: 'The movement of {name} shows a possible asymmetry involving {leg}: worth looking into.',
          severe: 'The movement of {name} shows a marked asymmetry involving {leg}.',
        },
        headGeneric: 'The head or pelvis of {name} moves unevenly, without pointing to one leg.',
        reachNone: 'The legs reach about equally far on both sides.',
        reachNoData: 'There were not enough clear steps to compare how far the legs reach.',
        reach: {
          moderate: '{pairs} reach somewhat less far on one side: worth looking into.',
          severe: '{pairs} reach clearly less far on one side.',
        },
        jointsRepeat:
          'Joint angles: a left-right difference larger than usual was already seen on {dates}: it repeats, so it is a clear finding.',
        jointsBeyond:
          'Joint angles: some left-right differences of {name} are larger than the usual variation between recordings.',
        jointsUsual:
          'Joint angles: the left-right differences are within the usual variation between recordings.',
        jointsNeutral: 'These joint measurements are shown for information, without a verdict.',
        historyHead: 'A similar head finding was already seen on {dates}.',
        historyPelvis: 'A similar pelvis finding was already seen on {dates}.',
        historyReachFront: 'A similar reach finding of the front legs was already seen on {dates}.',
        historyReachHind: 'A similar reach finding of the hind legs was already seen on {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'In this analysis the head and pelvis move evenly, but other sections show differences ({areas}): it is worth looking at them too.',
        reachEvenHeadUneven:
          'The legs reach evenly, but the head and pelvis show a difference: look at that section too.',
        reachUnevenHeadEven:
          'The head and pelvis move evenly, but the reach of the legs differs: a shorter step can show before the head or pelvis do.',
        otherUneven:
          'The legs reach evenly, but other sections show differences ({areas}): it is worth looking at them too.',
        sectionEven: 'Nothing in this section points to a problem, and the other sections are even too.',
      },
      curiosity: {
        title: 'Did you know?',
        headBobbing: {
          one: 'Vets have long watched the head to spot a sore front leg: the head goes up when the sore leg lands and down when the sound one does.',
          two: 'A horse with a sore hind leg can also nod its head, as if a front leg hurt: that is why the head and pelvis are looked at together.',
          three:
            'Small asymmetries are common even in horses that are not lame: what matters most is how large they are and whether they repeat.',
        },
        legReach: {
          one: 'Shortening the step is one of the ways a horse protects a sore leg: the leg spends less time far from the body.',
          two: 'The ground, the shoeing and the speed all change how far a horse reaches: recordings made in similar conditions compare best.',
          three:
            "The front legs carry about 60% of a horse's weight, which is one reason why front-leg problems are more common.",
        },
        joints: {
          one: "The fetlock sinks under the horse's weight at every step, and sinks further the more weight the leg carries.",
          two: 'The hock and the stifle of a horse are linked: when one bends, the other bends with it.',
          three:
            'Angles measured from a video are never exactly equal on both sides: that is why each difference is compared with the usual variation between recordings.',
        },
      },
      nextSteps: {
        vet: 'We recommend having {name} checked by a vet, and showing them this analysis.',
        vetTwo:
          'A visit from the vet is a good idea: show them this analysis so that they can examine {name} where it matters.',
        vetThree:
          'Book a vet check for {name} and bring this analysis along: it helps to focus the examination.',
        rescan: 'Record a new analysis in a few days to see whether the difference repeats.',
        repeatFindings: 'Repeating the analysis of {name} over time shows whether these findings change.',
        repeatEven:
          'Repeat the analysis of {name} from time to time: a record of even movement helps to notice changes early.',
        conditions: {
          alsoWarm:
            '{name} was recorded cold: a recording after warming up shows whether the difference stays.',
          alsoCold:
            '{name} was recorded after warming up: a recording before the warm-up shows whether the difference is there from the start.',
          alsoHard:
            'Recorded on soft ground: a recording on hard ground can show differences that soft ground hides.',
          alsoSoft:
            'Recorded on hard ground: a recording on soft ground shows whether the ground makes a difference.',
          afterBlock:
            'Recorded after a nerve block: compare it with a recording made before the block to see what changed.',
          afterFlexion:
            'Recorded after a flexion test: compare it with a recording made before the test to see what changed.',
          shoeingFresh:
            '{name} was freshly shod: a new recording in a couple of weeks shows whether the movement settles.',
          shoeingDue:
            '{name} is due for reshoeing: a recording after the shoeing shows whether the movement changes.',
          allGood:
            '{name} moves evenly: adding the ground and the warm-up to this analysis will make later comparisons easier.',
          add: 'Add the recording conditions (ground and warm-up) to this analysis: they help to read the differences and to compare later analyses.',
        },
      },
    },
    title: 'Analysis of {name} on {date}',
    description: 'View and manage the analysis',
    loadFailed: 'Could not load the analysis. It may have been deleted or is no longer shared with you.',
    analysisInfo: 'Analysis Information',
    analysisInfoDescription: 'Details and reliability',
    loadingVideo: 'Loading video...',
    videoUnavailable: 'Video temporarily unavailable. Please try again later.',
    videoError: 'Failed to load video. Please try refreshing the page.',
    videoDownloadStarting: 'Video download starting...',
    videoWait: 'Please wait while the video loads',
    loadNow: 'Load Now',
    warnings: {
      title: 'Analysis Warning',
      default:
        'Limited analysis quality: Very few steps detected. Results may not be reliable due to insufficient movement data.',
    },
    medicalDisclaimer: {
      title: 'Medical Disclaimer',
      description:
        'Pelmora is not a diagnostic tool. Results are for informational purposes only and do not replace veterinary advice.',
    },
    tabs: {
      general: 'General',
      head: 'Lameness',
      headBobbing: 'Lameness',
      legAngles: 'Legs Amplitude',
      anglesPerTime: 'Joint Angles',
    },
    cardBadge: {
      notJudged: 'Not measured',
      anomaliesDetected: 'Anomalies Detected',
      noIssues: 'No Issues',
      measuredOnly: 'Measured',
    },
    legLegend: {
      fine: 'Nothing found',
      finding: 'Finding (yellow, orange, red: how strong)',
      grey: 'Not measured in this video',
    },
    greyReason: {
      noData: 'Grey legs: this video does not show enough clear steps of that leg to judge it.',
      oneDirection:
        'Joint angles are grey: the horse moves in one direction only, so left and right cannot be compared. Film it in both directions.',
    },
    general: {
      title: 'General & Anomalies summary',
      description: 'View the general analysis of {name} and the summary of detected anomalies.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Head & pelvis bobbing',
        description: 'Uneven bobbing can point to front or hind limb lameness.',
      },
      legAngles: {
        title: 'Legs amplitude',
        description: 'A clear difference can point to a restricted range of motion.',
      },
      anglesPerTime: {
        title: 'Joint angles',
        description:
          "How {name}'s joints open and close during the stride, compared between the left and right side.",
      },
    },
    dataUnavailable:
      'Detailed analysis data not available. Chart data is only available for local analysis files.',
    headBobbing: {
      title: 'Front Bobbing (Head)',
      description:
        'This line graph tracks the movement of the head and front feet during motion. Head bobbing patterns can indicate potential front limb lameness.',
      walkWarningTitle: 'Analysis performed at walk',
      walkWarningDesc:
        'Lameness is more easily detected at trot. Record your horse while trotting and create a new analysis for more accurate results.',
    },
    croupBobbing: {
      title: 'Back Bobbing (Croup)',
      description:
        'This section analyzes the vertical movement of the croup (pelvis) and hind feet. Asymmetric pelvic movement can indicate hind limb lameness.',
      detected: 'Back Bobbing Detected',
      noDetected: 'No Back Bobbing Detected',
      noDetectedDesc: 'The analysis shows normal pelvic movement patterns with no irregularities detected.',
      walkWarningTitle: 'Analysis performed at walk',
      walkWarningDesc:
        'Lameness is more easily detected at trot. Record your horse while trotting and create a new analysis for more accurate results.',
    },
    anomalies: {
      pelvic_asymmetry: 'Pelvic movement asymmetry',
    },
    hindSide: {
      left: 'left hind',
      right: 'right hind',
    },
    legAngles: 'Step opening',
    legAnglesDesc: 'How far the compass between the two hooves opens when each leg is in front.',
    angleAsymmetryDetected: 'Angle Asymmetry Detected',
    frontLegsAnalysis: 'Front Legs Difference',
    hindLegsAnalysis: 'Hind Legs Difference',
    noAngleIrregularitiesDetected: 'No Angle Irregularities Detected',
    noAngleIrregularitiesDetectedDesc:
      'The analysis shows normal joint angle patterns with no irregularities detected.',
  },
} satisfies Dictionary;
