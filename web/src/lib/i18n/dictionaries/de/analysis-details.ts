import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Wir konnten das Video nicht empfangen. Bitte lade es erneut hoch.',
      E_VIDEO_UNREADABLE: 'Dieses Video konnte nicht gelesen werden. Bitte versuche ein anderes Video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Das Pferd verschmilzt in einem Teil des Videos mit dem Hintergrund, daher lassen sich seine Beine nicht zuverlässig verfolgen. Nimm erneut vor einem Hintergrund auf, der sich vom Pferd abhebt.',
      E_VIDEO_TOO_DARK:
        'Das Video ist zu dunkel, um die Beine des Pferdes zu verfolgen. Nimm erneut bei Tageslicht oder an einem gut beleuchteten Ort auf, damit sich das Pferd und seine Beine deutlich abheben.',
      E_PASS_LEGS_UNCLEAR:
        'Wir konnten in diesem Video das linke und das rechte Bein des Pferdes nicht unterscheiden, daher wären die Ergebnisse nicht zuverlässig. Nimm erneut auf, mit der Hauptlichtquelle hinter dir oder seitlich von dir, nicht hinter dem Pferd, damit die der Kamera zugewandte Seite gut beleuchtet ist.',
      E_VIDEO_NO_STREAM: 'Diese Datei enthält kein Video. Bitte wähle eine andere.',
      E_VIDEO_FPS_LOW: 'Die Bildrate des Videos ist zu niedrig. Bitte nimm mit 30 fps oder mehr auf.',
      E_VIDEO_TOO_SHORT: 'Das Video ist zu kurz. Bitte nimm mindestens 5 Sekunden auf.',
      E_VIDEO_TOO_LONG: 'Das Video ist zu lang. Bitte kürze es auf 45 Sekunden oder weniger.',
      E_VIDEO_RES_LOW: 'Die Auflösung des Videos ist zu niedrig. Bitte nimm in HD (720p) oder höher auf.',
      E_VIDEO_CONVERT: 'Wir konnten dieses Video nicht verarbeiten. Bitte versuche ein anderes.',
      E_FRAMING_TOO_CLOSE:
        'Das Pferd ist zu nah an der Kamera. Bitte nimm mit mehr Abstand zum Pferd auf, damit der ganze Körper sichtbar ist.',
      E_FRAMING_TOO_FAR:
        'Das Pferd ist zu weit von der Kamera entfernt. Bitte nimm näher am Pferd auf, damit Einzelheiten des Körpers sichtbar sind.',
      E_PASS_VIDEO_SHORT: 'Das Video ist für die Analyse zu kurz. Bitte nimm ein längeres Video auf.',
      E_PASS_INSUFFICIENT:
        'Es konnten nicht genug Körperteile erkannt werden. Bitte achte darauf, dass das Pferd gut sichtbar ist.',
      E_PASS_NO_HORSE: 'Im Video wurde kein Pferd erkannt. Bitte achte darauf, dass das Pferd sichtbar ist.',
      E_PASS_NO_DIRECTION:
        'Die Richtung des Pferdes konnte nicht bestimmt werden. Bitte achte darauf, dass das Pferd quer durch das Bild geht.',
      E_PASS_DIRECTION_UNCLEAR: 'Die Laufrichtung des Pferdes konnte nicht eindeutig bestimmt werden.',
      E_PASS_SINGLE:
        'Es wurde nur ein Durchgang erkannt. Das Pferd muss von einer Seite hereinkommen, durchqueren und auf der anderen Seite hinausgehen, dann von dieser Seite wieder hereinkommen, zurück durchqueren und hinausgehen, damit beide Seiten des Pferdes gefilmt werden.',
      E_PASS_HORSE_STOPPED:
        'Das Pferd scheint während eines Durchgangs anzuhalten. Es muss ohne anzuhalten in Bewegung bleiben, bis es das Bild verlassen hat.',
      E_PASS_SPEED_MISMATCH:
        'Das Pferd scheint sich in den beiden Durchgängen in einer anderen Gangart oder Geschwindigkeit zu bewegen (zum Beispiel in eine Richtung im Schritt und zurück im Trab). Es muss in beiden Durchgängen dieselbe Gangart und Geschwindigkeit beibehalten.',
      E_PASS_LUNGING:
        'Das Pferd scheint sich auf einem Kreis zu bewegen (zum Beispiel an der Longe): Es kommt einmal nah an der Kamera und einmal weit entfernt vorbei. Nimm zwei gerade Durchgänge vor der Kamera auf, im gleichen Abstand, einen in jede Richtung.',
      E_CONFIG_NOT_FOUND:
        'Bei uns ist etwas schiefgelaufen. Bitte versuche es erneut oder wende dich an den Support.',
      E_CONFIG_LOAD:
        'Bei uns ist etwas schiefgelaufen. Bitte versuche es erneut oder wende dich an den Support.',
      E_CONFIG_FIX:
        'Bei uns ist etwas schiefgelaufen. Bitte versuche es erneut oder wende dich an den Support.',
      E_DLC_PROCESSING: 'Wir konnten dieses Video nicht analysieren. Bitte versuche es erneut.',
      E_NO_CSV: 'Wir konnten die Analyse nicht abschließen. Bitte versuche es erneut.',
      E_ANALYSIS_DATA: 'Wir konnten die Analyse nicht abschließen. Bitte versuche es erneut.',
      E_UPLOAD: 'Die Analyseergebnisse konnten nicht gespeichert werden. Bitte versuche es erneut.',
      E_UPLOAD_EMPTY: 'Es wurden keine Analyseergebnisse gespeichert. Bitte versuche es erneut.',
      E_GPU_UNAVAILABLE: 'Wir hatten ein vorübergehendes Problem. Bitte versuche es erneut.',
      E_UPLOAD_RESULTS: 'Fehler beim Speichern der Analyseergebnisse. Bitte versuche es erneut.',
      E_UNEXPECTED:
        'Ein unerwarteter Fehler ist aufgetreten. Bitte versuche es erneut oder wende dich an den Support.',
    },
    insights: {
      summaryTitle: 'Was die Analyse sagt',
      sectionTitles: {
        headBobbing: 'Ergebnisse für Kopf & Becken',
        legReach: 'Ergebnisse für die Beinamplitude',
        joints: 'Ergebnisse für die Gelenkwinkel',
      },
      askAi: 'KI fragen',
      openTab: 'Details ansehen',
      actions: {
        newAnalysis: 'Neue Analyse',
        compare: 'Analysen vergleichen',
      },
      yourHorse: 'Dein Pferd',
      legs: {
        leftFront: 'das linke Vorderbein',
        rightFront: 'das rechte Vorderbein',
        leftHind: 'das linke Hinterbein',
        rightHind: 'das rechte Hinterbein',
      },
      pairs: {
        front: 'die Vorderbeine',
        hind: 'die Hinterbeine',
        both: 'die Vorder- und Hinterbeine',
      },
      areas: {
        headBobbing: 'Kopf & Becken',
        legReach: 'Reichweite der Beine',
        joints: 'Gelenkwinkel',
      },
      head: {
        intro:
          'Ein Pferd mit Beschwerden in einem Bein versucht, es weniger zu belasten: Es hebt den Kopf, wenn ein schmerzendes Vorderbein aufsetzt, und sein Becken bewegt sich ungleichmäßig, wenn ein Hinterbein schmerzt. Hier vergleichen wir diese Bewegungen zwischen linker und rechter Seite.',
        frontSound: '{name} trägt den Kopf auf beiden Vorderbeinen gleichmäßig.',
        front: {
          moderate:
            '{name} hebt den Kopf etwas stärker, wenn {leg} am Boden ist. Das kann ein Zeichen für Beschwerden in diesem Bein sein, ist aber nicht sicher: Es lohnt sich, genauer hinzusehen.',
          severe:
            '{name} hebt den Kopf deutlich stärker, wenn {leg} am Boden ist. Das ist ein typisches Zeichen für Beschwerden in diesem Bein: Lass es abklären.',
        },
        frontNoSide:
          '{name} trägt den Kopf zwischen den beiden Vorderbeinen ungleichmäßig, aber es ist nicht klar, welches Bein betroffen ist.',
        frontValue:
          'Links-rechts-Unterschied: {diff}° im Kopf-Widerrist-Winkel ({leftValue}° beim Stützen links vorne, {rightValue}° beim Stützen rechts vorne).',
        frontDifference: 'Links-rechts-Unterschied: {diff}° im Kopf-Widerrist-Winkel.',
        frontValuePct:
          'Links-rechts-Unterschied: {si} % dessen, wie stark sich der Kopf-Widerrist-Winkel in jedem Schritt ändert.',
        verticalAgrees:
          'Auch die Auf- und Abbewegung des Kopfes weist auf {leg} hin, was den Befund deutlicher macht.',
        verticalOther:
          'Die Auf- und Abbewegung des Kopfes weist eher auf {leg} hin: Nimm erneut auf, um zu sehen, was sich wiederholt.',
        verticalOnly:
          'Es zeigt sich in der Auf- und Abbewegung des Kopfes, die auf {leg} hinweist; der Kopf-Widerrist-Winkel bleibt gleichmäßig.',
        verticalEven: 'Die Auf- und Abbewegung des Kopfes ist dagegen gleichmäßig.',
        hindSound: 'Das Becken bewegt sich auf beiden Hinterbeinen gleichmäßig.',
        hind: {
          moderate:
            'Das Becken bewegt sich etwas ungleichmäßiger, wenn {leg} am Boden ist. Das kann ein Zeichen für Beschwerden in diesem Bein sein, ist aber nicht sicher: Es lohnt sich, genauer hinzusehen.',
          severe:
            'Das Becken bewegt sich deutlich ungleichmäßig, wenn {leg} am Boden ist. Das ist ein typisches Zeichen für Beschwerden in diesem Bein: Lass es abklären.',
        },
        hindValue: 'Links-rechts-Unterschied: {si} % der Auf- und Abbewegung des Beckens.',
        hindImpact: 'Der Unterschied zeigt sich, wenn der Hinterhuf aufsetzt.',
        hindPushOff: 'Der Unterschied zeigt sich, wenn sich der Hinterhuf abdrückt.',
        hindBoth: 'Der Unterschied zeigt sich sowohl beim Aufsetzen als auch beim Abdrücken des Hinterhufs.',
        hindConfirm:
          'Befunde an den Hinterbeinen sind schwerer zu erkennen als an den Vorderbeinen: Beobachte {name} im Trab auf gerader Linie, um es zu bestätigen.',
        hindWalk:
          'Im Schritt bewegt sich das Becken weniger als im Trab: Eine Aufnahme, in der {name} trabt, zeigt die Hinterbeine deutlicher.',
      },
      compensation: {
        sameSide:
          'Die Befunde für {front} und {hind} liegen auf derselben Seite: Einer davon kann ein Ausgleich des Pferdes für den anderen sein.',
        diagonal:
          'Die Befunde für {front} und {hind} liegen auf gegenüberliegenden Seiten: Ein schmerzendes Hinterbein kann den Kopf so bewegen, als wäre das Vorderbein der anderen Seite betroffen, und umgekehrt.',
      },
      reach: {
        intro:
          'Ein Pferd, das ein Bein schont, verkürzt oft den Schritt: Dieses Bein schwingt und öffnet sich weniger weit als das gegenüberliegende. Hier vergleichen wir, wie weit jedes Bein greift, links gegen rechts.',
        frontEven: 'Die Vorderbeine greifen etwa gleich weit aus.',
        hindEven: 'Die Hinterbeine greifen etwa gleich weit aus.',
        uneven: {
          moderate:
            '{leg} greift weniger weit aus als das gegenüberliegende Bein (etwa {diff}° weniger). Das Pferd verkürzt vielleicht den Schritt auf dieser Seite, sicher ist es aber nicht: Es lohnt sich, genauer hinzusehen.',
          severe:
            '{leg} greift deutlich weniger weit aus als {other} (etwa {diff}° weniger). Das Pferd verkürzt wahrscheinlich den Schritt auf dieser Seite: Lass es abklären.',
        },
        values: 'Mittlere Öffnung: links {leftValue}°, rechts {rightValue}°.',
        openingOther:
          'Die Öffnung der Schritte weist eher auf {leg} hin (etwa {diff}° weniger): Nimm erneut auf, um zu sehen, was sich wiederholt.',
        swing: {
          front: {
            moderate:
              '{leg} schwingt etwas weniger weit zurück als das gegenüberliegende Bein (etwa {diff}° weniger). Das Pferd verkürzt vielleicht den Schritt auf dieser Seite, sicher ist es aber nicht: Es lohnt sich, genauer hinzusehen.',
            severe:
              '{leg} schwingt deutlich weniger weit zurück als das gegenüberliegende Bein (etwa {diff}° weniger). Das Pferd verkürzt wahrscheinlich den Schritt auf dieser Seite: Lass es abklären.',
          },
          hind: {
            moderate:
              '{leg} schwingt etwas weniger weit nach vorn als das gegenüberliegende Bein (etwa {diff}° weniger). Das Pferd verkürzt vielleicht den Schritt auf dieser Seite, sicher ist es aber nicht: Es lohnt sich, genauer hinzusehen.',
            severe:
              '{leg} schwingt deutlich weniger weit nach vorn als das gegenüberliegende Bein (etwa {diff}° weniger). Das Pferd verkürzt wahrscheinlich den Schritt auf dieser Seite: Lass es abklären.',
          },
          frontValues: 'Mittlerer Rückschwung: links {leftValue}°, rechts {rightValue}°.',
          hindValues: 'Mittlerer Vorschwung: links {leftValue}°, rechts {rightValue}°.',
          hindTrot:
            'Im Trab lässt sich der Vorschwung der Hinterbeine am besten vergleichen, daher verdient dieser Unterschied Aufmerksamkeit.',
        },
        noData: 'Es gab nicht genug klare Schritte, um zu vergleichen, wie weit die Beine ausgreifen.',
      },
      joints: {
        intro:
          'Jedes Gelenk öffnet und schließt sich in jedem Schritt. Wir vergleichen die Gelenke der linken und der rechten Seite und berücksichtigen dabei, wie stark diese Winkel zwischen zwei Aufnahmen eines gesunden Pferdes üblicherweise schwanken.',
        noData:
          'Die Gelenkwinkel konnten nicht verglichen werden: Beide Seiten des Pferdes müssen gefilmt werden, indem es einmal in jede Richtung an der Kamera vorbeigeht.',
        measured: 'Wir haben die Gelenkwinkel, die {name} links und rechts zeigt, miteinander verglichen.',
        colours:
          'Grün bedeutet innerhalb der üblichen Schwankung, Orange einen größeren Unterschied als üblich.',
        allUsual: 'Alle Unterschiede liegen innerhalb der üblichen Schwankung zwischen Aufnahmen.',
        opensLess:
          '{joint} öffnet sich weniger als auf der Gegenseite: {diff}° weniger in der offensten Stellung (links {left}°, rechts {right}°).',
        foldsLess:
          '{joint} beugt sich weniger als auf der Gegenseite: {diff}° weniger in der stärksten Beugung (links {left}°, rechts {right}°).',
        rangeLess:
          '{joint} bewegt sich in einem kleineren Bereich als auf der Gegenseite: {diff}° weniger (links {left}°, rechts {right}°).',
        fetlockDrop:
          '{joint} senkt sich unter Last anders als auf der Gegenseite: {diff}° Unterschied am tiefsten Punkt (links {left}°, rechts {right}°).',
        fetlockLift:
          '{joint} beugt sich beim Anheben des Hufs weniger als auf der Gegenseite: {diff}° Unterschied (links {left}°, rechts {right}°).',
        seenBefore:
          'Das ist mehr als die übliche Schwankung (etwa ±{range}°) und wurde bereits am {dates} beobachtet: Es wiederholt sich.',
        beyondUsual:
          'Das ist mehr als die übliche Schwankung zwischen Aufnahmen (etwa ±{range}°): Nimm {name} erneut auf, um zu sehen, ob es sich wiederholt.',
        subjects: {
          left: {
            Shoulder: 'die linke Schulter',
            Elbow: 'der linke Ellbogen',
            Carpus: 'das linke Vorderfußwurzelgelenk (Karpus)',
            FrontFetlock: 'das linke vordere Fesselgelenk',
            Hip: 'die linke Hüfte',
            Stifle: 'das linke Kniegelenk',
            Hock: 'das linke Sprunggelenk',
            HindFetlock: 'das linke hintere Fesselgelenk',
          },
          right: {
            Shoulder: 'die rechte Schulter',
            Elbow: 'der rechte Ellbogen',
            Carpus: 'das rechte Vorderfußwurzelgelenk (Karpus)',
            FrontFetlock: 'das rechte vordere Fesselgelenk',
            Hip: 'die rechte Hüfte',
            Stifle: 'das rechte Kniegelenk',
            Hock: 'das rechte Sprunggelenk',
            HindFetlock: 'das rechte hintere Fesselgelenk',
          },
        },
      },
      notes: {
        quality:
          'Die Videoqualität ist eingeschränkt: Betrachte diese Ergebnisse als Hinweis und nimm nach Möglichkeit unter besseren Bedingungen erneut auf.',
        qualityFewStrides:
          'Die Videoqualität ist eingeschränkt und nur wenige Schritte konnten gemessen werden: Betrachte diese Ergebnisse als Hinweis und nimm mit mehr klaren Schritten erneut auf.',
        fewStrides:
          'Nur wenige Schritte konnten gemessen werden, daher sind die Ergebnisse weniger zuverlässig: Eine längere Aufnahme ergibt ein klareres Bild.',
        gait: {
          unknown: 'Die Gangart wurde nicht erkannt, daher wurden die Grenzwerte für den Schritt verwendet.',
          other:
            'Die Analyse ist für Schritt und Trab gemacht: Bei dieser Gangart sind die Ergebnisse weniger zuverlässig.',
        },
        oneDirection:
          'Das Pferd wurde nur in einer Richtung gefilmt: Um die Gelenke beider Seiten zu vergleichen, nimm es auf, während es einmal in jede Richtung an der Kamera vorbeigeht.',
      },
      report: {
        headNone: 'Kopf und Becken bewegen sich gleichmäßig: kein Zeichen von Lahmheit in diesen Bewegungen.',
        headLegs: {
          moderate:
            'Kopf und Becken zeigen eine deutliche Asymmetrie, passend zu einer Lahmheit, die {legs} betrifft.',
          severe:
            '{name} zeigt an Kopf und Becken eine ausgeprägte Asymmetrie, typisch für eine Lahmheit, die {legs} betrifft.',
        },
        headLeg: {
          moderate:
            '{name} zeigt in der Bewegung eine mögliche Asymmetrie, die {leg} betrifft: Es lohnt sich, genauer hinzusehen.',
          severe: '{name} zeigt in der Bewegung eine ausgeprägte Asymmetrie, die {leg} betrifft.',
        },
        headGeneric:
          '{name} bewegt Kopf oder Becken ungleichmäßig, ohne dass ein bestimmtes Bein erkennbar ist.',
        reachNone: 'Die Beine greifen auf beiden Seiten etwa gleich weit aus.',
        reachNoData: 'Es gab nicht genug klare Schritte, um zu vergleichen, wie weit die Beine ausgreifen.',
        reach: {
          moderate:
            '{pairs} greifen auf einer Seite etwas weniger weit aus: Es lohnt sich, genauer hinzusehen.',
          severe: '{pairs} greifen auf einer Seite deutlich weniger weit aus.',
        },
        jointsRepeat:
          'Gelenkwinkel: Ein größerer Links-rechts-Unterschied als üblich wurde bereits am {dates} beobachtet: Er wiederholt sich, es ist also ein klarer Befund.',
        jointsBeyond:
          'Gelenkwinkel: {name} zeigt einige Links-rechts-Unterschiede, die größer sind als die übliche Schwankung zwischen Aufnahmen.',
        jointsUsual:
          'Gelenkwinkel: Die Links-rechts-Unterschiede liegen innerhalb der üblichen Schwankung zwischen Aufnahmen.',
        jointsNeutral: 'Diese Gelenkmessungen dienen der Information, ohne Bewertung.',
        historyHead: 'Ein ähnlicher Kopfbefund wurde bereits am {dates} beobachtet.',
        historyPelvis: 'Ein ähnlicher Beckenbefund wurde bereits am {dates} beobachtet.',
        historyReachFront:
          'Ein ähnlicher Befund zur Reichweite der Vorderbeine wurde bereits am {dates} beobachtet.',
        historyReachHind:
          'Ein ähnlicher Befund zur Reichweite der Hinterbeine wurde bereits am {dates} beobachtet.',
      },
      cross: {
        headEvenOtherUneven:
          'In dieser Analyse bewegen sich Kopf und Becken gleichmäßig, aber andere Bereiche zeigen Unterschiede ({areas}): Es lohnt sich, auch diese anzusehen.',
        reachEvenHeadUneven:
          'Die Beine greifen gleichmäßig aus, aber Kopf und Becken zeigen einen Unterschied: Sieh dir auch diesen Bereich an.',
        reachUnevenHeadEven:
          'Kopf und Becken bewegen sich gleichmäßig, aber die Reichweite der Beine unterscheidet sich: Ein kürzerer Schritt kann sich zeigen, bevor Kopf oder Becken es tun.',
        otherUneven:
          'Die Beine greifen gleichmäßig aus, aber andere Bereiche zeigen Unterschiede ({areas}): Es lohnt sich, auch diese anzusehen.',
        sectionEven:
          'Nichts in diesem Bereich weist auf ein Problem hin, und auch die anderen Bereiche sind gleichmäßig.',
      },
      curiosity: {
        title: 'Schon gewusst?',
        headBobbing: {
          one: 'Tierärzte achten seit Langem auf den Kopf, um ein schmerzendes Vorderbein zu erkennen: Der Kopf geht hoch, wenn das schmerzende Bein aufsetzt, und runter beim gesunden.',
          two: 'Auch ein Pferd mit einem schmerzenden Hinterbein kann mit dem Kopf nicken, als täte ein Vorderbein weh: Deshalb werden Kopf und Becken zusammen betrachtet.',
          three:
            'Kleine Asymmetrien sind auch bei Pferden häufig, die nicht lahm sind: Entscheidend ist vor allem, wie groß sie sind und ob sie sich wiederholen.',
        },
        legReach: {
          one: 'Den Schritt zu verkürzen ist eine der Arten, wie ein Pferd ein schmerzendes Bein schont: Das Bein verbringt weniger Zeit weit weg vom Körper.',
          two: 'Boden, Beschlag und Tempo verändern, wie weit ein Pferd ausgreift: Aufnahmen unter ähnlichen Bedingungen lassen sich am besten vergleichen.',
          three:
            'Die Vorderbeine tragen etwa 60 % des Gewichts eines Pferdes, was ein Grund dafür ist, dass Probleme an den Vorderbeinen häufiger sind.',
        },
        joints: {
          one: 'Das Fesselgelenk senkt sich bei jedem Schritt unter dem Gewicht des Pferdes, und zwar umso tiefer, je mehr Gewicht das Bein trägt.',
          two: 'Sprunggelenk und Kniegelenk eines Pferdes sind miteinander gekoppelt: Beugt sich das eine, beugt sich das andere mit.',
          three:
            'Aus einem Video gemessene Winkel sind auf beiden Seiten nie genau gleich: Deshalb wird jeder Unterschied mit der üblichen Schwankung zwischen Aufnahmen verglichen.',
        },
      },
      nextSteps: {
        vet: 'Wir empfehlen, {name} tierärztlich untersuchen zu lassen und dabei diese Analyse zu zeigen.',
        vetTwo:
          'Ein Tierarztbesuch ist eine gute Idee: Zeig diese Analyse, damit {name} gezielt untersucht werden kann.',
        vetThree:
          'Vereinbare einen Tierarzttermin für {name} und nimm diese Analyse mit: Sie hilft, die Untersuchung gezielt auszurichten.',
        rescan:
          'Nimm in einigen Tagen eine neue Analyse auf, um zu sehen, ob sich der Unterschied wiederholt.',
        repeatFindings:
          'Wenn du {name} wiederholt analysierst, zeigt sich mit der Zeit, ob sich diese Befunde verändern.',
        repeatEven:
          'Analysiere {name} von Zeit zu Zeit erneut: Aufzeichnungen einer gleichmäßigen Bewegung helfen, Veränderungen früh zu bemerken.',
        conditions: {
          alsoWarm:
            '{name} wurde kalt aufgenommen: Eine Aufnahme nach dem Aufwärmen zeigt, ob der Unterschied bestehen bleibt.',
          alsoCold:
            '{name} wurde nach dem Aufwärmen aufgenommen: Eine Aufnahme vor dem Aufwärmen zeigt, ob der Unterschied von Anfang an da ist.',
          alsoHard:
            'Auf weichem Boden aufgenommen: Eine Aufnahme auf hartem Boden kann Unterschiede zeigen, die weicher Boden verbirgt.',
          alsoSoft:
            'Auf hartem Boden aufgenommen: Eine Aufnahme auf weichem Boden zeigt, ob der Boden einen Unterschied macht.',
          afterBlock:
            'Nach einer Leitungsanästhesie aufgenommen: Vergleiche mit einer Aufnahme vor der Anästhesie, um zu sehen, was sich verändert hat.',
          afterFlexion:
            'Nach einer Beugeprobe aufgenommen: Vergleiche mit einer Aufnahme vor der Probe, um zu sehen, was sich verändert hat.',
          shoeingFresh:
            '{name} wurde frisch beschlagen: Eine neue Aufnahme in ein paar Wochen zeigt, ob sich die Bewegung einpendelt.',
          shoeingDue:
            '{name} muss neu beschlagen werden: Eine Aufnahme nach dem Beschlagen zeigt, ob sich die Bewegung verändert.',
          allGood:
            '{name} bewegt sich gleichmäßig: Wenn du Boden und Aufwärmen zu dieser Analyse ergänzt, werden spätere Vergleiche einfacher.',
          add: 'Ergänze die Aufnahmebedingungen (Boden und Aufwärmen) zu dieser Analyse: Sie helfen, die Unterschiede zu deuten und spätere Analysen zu vergleichen.',
        },
      },
    },
    title: 'Analyse von {name} am {date}',
    description: 'Analyse ansehen und verwalten',
    loadFailed:
      'Die Analyse konnte nicht geladen werden. Vielleicht wurde sie gelöscht oder ist nicht mehr mit dir geteilt.',
    analysisInfo: 'Analyseinformationen',
    analysisInfoDescription: 'Details und Zuverlässigkeit',
    loadingVideo: 'Video wird geladen...',
    videoUnavailable: 'Video vorübergehend nicht verfügbar. Bitte versuche es später noch einmal.',
    videoError: 'Das Video konnte nicht geladen werden. Bitte lade die Seite neu.',
    videoDownloadStarting: 'Videodownload beginnt...',
    videoWait: 'Bitte warte, während das Video geladen wird',
    loadNow: 'Jetzt laden',
    warnings: {
      title: 'Analysewarnung',
      default:
        'Eingeschränkte Analysequalität: Sehr wenige Schritte erkannt. Die Ergebnisse sind wegen zu wenig Bewegungsdaten möglicherweise nicht zuverlässig.',
    },
    medicalDisclaimer: {
      title: 'Medizinischer Hinweis',
      description:
        'Pelmora ist kein Diagnosewerkzeug. Die Ergebnisse dienen nur zur Information und ersetzen keinen tierärztlichen Rat.',
    },
    tabs: {
      general: 'Allgemein',
      head: 'Lahmheit',
      headBobbing: 'Lahmheit',
      legAngles: 'Beinamplitude',
      anglesPerTime: 'Gelenkwinkel',
    },
    cardBadge: {
      notJudged: 'Nicht gemessen',
      anomaliesDetected: 'Auffälligkeiten erkannt',
      noIssues: 'Keine Probleme',
      measuredOnly: 'Gemessen',
    },
    legLegend: {
      fine: 'Nichts gefunden',
      finding: 'Befund (gelb, orange, rot: wie stark)',
      grey: 'In diesem Video nicht gemessen',
    },
    greyReason: {
      noData: 'Graue Beine: Dieses Video zeigt nicht genug klare Schritte dieses Beins, um es zu beurteilen.',
      oneDirection:
        'Gelenkwinkel sind grau: Das Pferd bewegt sich nur in eine Richtung, daher lassen sich links und rechts nicht vergleichen. Filme es in beide Richtungen.',
    },
    general: {
      title: 'Allgemeine Übersicht & Auffälligkeiten',
      description:
        'Sieh dir die allgemeine Analyse von {name} und die Übersicht der erkannten Auffälligkeiten an.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Nicken von Kopf & Becken',
        description: 'Ungleichmäßiges Nicken kann auf eine Lahmheit vorne oder hinten hinweisen.',
      },
      legAngles: {
        title: 'Beinamplitude',
        description: 'Ein deutlicher Unterschied kann auf eine eingeschränkte Beweglichkeit hinweisen.',
      },
      anglesPerTime: {
        title: 'Gelenkwinkel',
        description:
          'Wie sich die Gelenke von {name} im Bewegungsablauf öffnen und schließen, links und rechts verglichen.',
      },
    },
    dataUnavailable:
      'Detaillierte Analysedaten nicht verfügbar. Diagrammdaten gibt es nur für lokale Analysedateien.',
    headBobbing: {
      title: 'Nicken vorne (Kopf)',
      description:
        'Dieses Liniendiagramm verfolgt die Bewegung von Kopf und Vorderhufen. Kopfnicken kann auf eine mögliche Lahmheit vorne hinweisen.',
      walkWarningTitle: 'Analyse im Schritt',
      walkWarningDesc:
        'Lahmheit ist im Trab leichter zu erkennen. Filme dein Pferd im Trab und erstelle eine neue Analyse für genauere Ergebnisse.',
    },
    croupBobbing: {
      title: 'Nicken hinten (Kruppe)',
      description:
        'Dieser Abschnitt untersucht die senkrechte Bewegung der Kruppe (Becken) und der Hinterhufe. Eine asymmetrische Beckenbewegung kann auf eine Lahmheit hinten hinweisen.',
      detected: 'Nicken hinten erkannt',
      noDetected: 'Kein Nicken hinten erkannt',
      noDetectedDesc: 'Die Analyse zeigt eine normale Beckenbewegung ohne Unregelmäßigkeiten.',
      walkWarningTitle: 'Analyse im Schritt',
      walkWarningDesc:
        'Lahmheit ist im Trab leichter zu erkennen. Filme dein Pferd im Trab und erstelle eine neue Analyse für genauere Ergebnisse.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asymmetrie der Beckenbewegung',
    },
    hindSide: {
      left: 'links hinten',
      right: 'rechts hinten',
    },
    legAngles: 'Schrittöffnung',
    legAnglesDesc: 'Wie weit sich der Zirkel zwischen den beiden Hufen öffnet, wenn jedes Bein vorne ist.',
    angleAsymmetryDetected: 'Winkelasymmetrie erkannt',
    frontLegsAnalysis: 'Unterschied Vorderbeine',
    hindLegsAnalysis: 'Unterschied Hinterbeine',
    noAngleIrregularitiesDetected: 'Keine Winkelunregelmäßigkeiten',
    noAngleIrregularitiesDetectedDesc: 'Die Analyse zeigt normale Gelenkwinkel ohne Unregelmäßigkeiten.',
  },
} satisfies Dictionary;
