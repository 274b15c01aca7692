import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Hinweis, bevor du fortfährst',
      passed: 'Das Video sieht gut aus',
      allGood: 'Keine Probleme gefunden.',
      error: {
        multipleHorses:
          'Möglicherweise ist mehr als ein Pferd im Video zu sehen. Filme nur das Pferd, das du analysieren möchtest, ohne andere Pferde im Bild.',
        cameraFollowingOrStationary:
          'Das Pferd scheint fast an derselben Stelle zu bleiben: Vielleicht folgt die Kamera dem Pferd, oder das Pferd durchquert das Bild nicht von der Seite. Halte die Kamera ruhig (Stativ empfohlen) und filme zwei gerade Durchgänge vor ihr.',
        cameraMoved:
          'Die Kamera scheint sich während der Aufnahme zu bewegen: Sie dreht sich oder verschiebt sich gegenüber ihrer Ausgangsposition. Halte das Handy während des ganzen Videos ruhig: Ein Handyhalter oder Stativ ist ideal, aber ruhig in der Hand halten geht auch.',
        horseClippedTop:
          'Das Pferd scheint in {percent}% der Bilder oben abgeschnitten zu sein. Lass etwas mehr Platz über dem Pferd.',
        horseClippedBottom:
          'Das Pferd scheint in {percent}% der Bilder unten abgeschnitten zu sein. Lass etwas mehr Platz unter dem Pferd.',
        trimStartsInside:
          'Das Video scheint zu beginnen, wenn das Pferd schon im Bild ist. Starte die Aufnahme, bevor das Pferd ins Bild kommt: Es muss auf einer Seite hereinkommen, auf der anderen hinausgehen, dann wieder hereinkommen und erneut hinausgehen.',
        trimEndsInside:
          'Das Video scheint zu enden, während das Pferd noch im Bild ist. Filme weiter, bis das Pferd in der Gegenrichtung zurückgekommen ist und das Bild verlassen hat.',
        passDidntEnterFromEdge:
          'Ein Durchgang scheint zu beginnen, wenn das Pferd schon nahe der Bildmitte ist. Jeder Durchgang muss damit beginnen, dass das Pferd vom Bildrand hereinkommt.',
        passDidntExitFromEdge:
          'Ein Durchgang scheint zu enden, bevor das Pferd das Bild verlässt. Jeder Durchgang muss damit enden, dass das Pferd das Bild auf der gegenüberliegenden Seite verlässt.',
        horseStoppedDuringPass:
          'Das Pferd scheint während eines Durchgangs stehen zu bleiben. Es muss sich ohne anzuhalten weiterbewegen, bis es das Bild verlassen hat.',
        noDirectionalPass:
          'Es scheinen Durchgänge in beide Richtungen zu fehlen. Das Pferd muss auf einer Seite hereinkommen und auf der anderen hinausgehen, dann von dieser Seite wieder hereinkommen und hinausgehen, damit beide Seiten des Pferdes gefilmt werden.',
        singlePass:
          'Es scheint nur einen eindeutigen Durchgang zu geben. Nachdem das Pferd hinausgegangen ist, muss es von derselben Seite wieder hereinkommen, das Bild zurück durchqueren und hinausgehen, damit auch seine andere Seite gefilmt wird.',
        noCompletePasses:
          'Wir konnten keine zwei vollständigen Durchgänge finden. Das Pferd muss auf einer Seite hereinkommen, das Bild durchqueren und auf der anderen hinausgehen, dann von dieser Seite wieder hereinkommen, zurück durchqueren und hinausgehen: So werden beide Seiten des Pferdes gefilmt.',
        mountingHorseUnsupported:
          'Eine Person scheint auf dem Pferd zu sitzen oder es zu reiten. Die Analyse gerittener Pferde wird noch nicht unterstützt. Filme das Pferd frei laufend oder an der Hand geführt, ohne Reiter.',
        lungingUnsupported:
          'Das Pferd scheint longiert zu werden oder sich im Kreis zu bewegen und kommt der Kamera dabei näher und entfernt sich wieder. Diese Bewegungsart wird noch nicht unterstützt. Filme stattdessen zwei gerade Durchgänge vor der Kamera: einen von links nach rechts und einen von rechts nach links, oder umgekehrt.',
        depthMovementUnsupported:
          'Das Pferd scheint sich hauptsächlich auf die Kamera zu und von ihr weg zu bewegen und ändert dabei stark seine Größe. Filme das Pferd stattdessen von der Seite mit zwei geraden Durchgängen vor der Kamera: einen von links nach rechts und einen von rechts nach links, oder umgekehrt.',
        tooManyPasses:
          'Es scheint {count} vollständige Durchgänge zu geben. Verwende vorerst nur 2 gerade Durchgänge, einen in jede Richtung.',
        passesSameDirection:
          'Beide Durchgänge scheinen in dieselbe Richtung zu gehen. Der zweite Durchgang muss in die Gegenrichtung gehen: Das Pferd kommt auf der Seite wieder herein, auf der es hinausgegangen ist, damit seine andere Seite gefilmt wird.',
        cameraNotLevel:
          'Das Pferd scheint sich während eines Durchgangs deutlich im Bild nach oben oder unten zu bewegen. Halte die Kamera waagerechter und wähle einen möglichst ebenen Weg.',
        backgroundLowContrast:
          'Von {start} bis {end} verschmilzt das Pferd mit dem Hintergrund: Sein Fell hat dieselbe Farbe wie das, was dahinter ist, daher lassen sich seine Beine nicht zuverlässig verfolgen. Filme erneut vor einem Hintergrund, der sich vom Pferd abhebt, zum Beispiel einer Wand oder einem Zaun in einer anderen Farbe.',
        videoTooDark:
          'Das Video scheint zu dunkel zu sein: Das Pferd und seine Beine heben sich nicht genug ab, um zuverlässig verfolgt zu werden. Filme erneut bei Tageslicht oder an einem gut beleuchteten Ort.',
      },
      warning: {
        backgroundLowContrast:
          'Von {start} bis {end} hat der Hintergrund hinter dem Pferd die Farbe seines Fells, daher ist das Pferd möglicherweise schwer zu verfolgen. Filme wenn möglich vor einem Hintergrund, der sich vom Pferd abhebt.',
        horseRarelyVisible:
          'Das Pferd scheint nur in {percent}% der Bilder sichtbar zu sein. Halte das Video kurz: Starte kurz bevor das Pferd hereinkommt, und stoppe, sobald es in der Gegenrichtung zurückgekommen ist und das Bild verlassen hat.',
        cameraShaky:
          'Das Video scheint verwackelt zu sein: Die Kamera bewegt sich während der Aufnahme. Lege das Handy auf etwas Stabiles oder verwende ein Stativ, damit die Messungen genauer werden.',
        oftenTooFar:
          'Das Pferd scheint in {percent}% der Bilder etwas zu weit entfernt zu sein. Geh ein wenig näher heran.',
        oftenTooClose:
          'Das Pferd scheint in {percent}% der Bilder etwas zu nah zu sein. Geh ein wenig weiter zurück.',
        personOverlappingHorse:
          'Eine Person scheint das Pferd zu verdecken. Versuche, die Person aus Sicht der Kamera hinter dem Pferd zu halten, damit der Umriss des Pferdes klar bleibt.',
        passesSpeedMismatch:
          'Die beiden Durchgänge scheinen unterschiedlich schnell zu sein (etwa {ratio}×). Versuche, in beiden Richtungen ein ähnliches Tempo zu halten.',
        passesDifferentGait:
          'Das Pferd scheint sich in den beiden Durchgängen in einer anderen Gangart oder einem anderen Tempo zu bewegen (zum Beispiel hin im Schritt und zurück im Trab). Es muss in beiden Durchgängen dieselbe Gangart und dasselbe Tempo beibehalten.',
        inconsistentSpeed:
          'Das Tempo des Pferdes scheint sich während eines Durchgangs zu ändern. Versuche, ein gleichmäßigeres Tempo zu halten, bis das Pferd das Bild verlässt.',
      },
      info: {
        bothDirectionsDetected: 'Zwei Durchgänge in entgegengesetzte Richtungen erkannt.',
      },
      errorBody:
        'Wir konnten dieses Video nicht prüfen. Du kannst trotzdem fortfahren, aber wenn das Pferd nicht gut im Bild ist, funktioniert die Analyse möglicherweise nicht.',
    },
    title: 'Video zuschneiden',
    description:
      'Wähle den Teil des Videos, der das Pferd zeigt. Du kannst auch einen mittleren Abschnitt herausschneiden, in dem das Pferd das Bild verlässt.',
    auto: {
      description: 'Pelmora bereitet dein Video automatisch vor.',
    },
    tooLarge:
      'Die Videodatei ist zu groß (max. 500MB). Nimm kürzere Clips auf oder komprimiere das Video vor dem Hochladen.',
    loadFailed: 'Video konnte nicht geladen werden',
    unsupportedTitle: 'Videoformat nicht unterstützt',
    unsupportedDesc: 'Dieses Videoformat wird nicht unterstützt. Bitte verwende ein anderes Video.',
    processFailed: 'Video konnte nicht verarbeitet werden',
    noVideo: 'Kein Video geladen',
    tooShort: 'Das Video muss mindestens 2 Sekunden lang sein',
    keepFailed: 'Das Video konnte nicht aufbewahrt werden. Bitte versuche es erneut.',
    preparing: 'Dein Video wird vorbereitet…',
    preparingDesc: 'Voranalyse läuft: Die zwei Durchgänge werden gesucht und das Video wird geprüft.',
    processing: 'Video wird verarbeitet...',
    processingDesc:
      'Das Video wird zugeschnitten und der Ton für den Upload entfernt. Das kann einen Moment dauern...',
    checking: 'Video wird geprüft',
    checkingDesc: 'Pferd wird gesucht, Bildausschnitt und Laufrichtung werden geprüft…',
    fps: '{fps} fps',
    autoUnavailable:
      'Die automatische Vorbereitung ist gerade nicht verfügbar. Wähle den Teil des Videos mit den zwei Durchgängen von Hand.',
    adjustingBanner: 'Du passt die automatische Auswahl von Hand an.',
    backToAuto: 'Zurück zur automatischen Auswahl',
    timeline: 'Zu behaltender Teil des Videos',
    cutManually: 'Von Hand schneiden',
    cutMiddle: 'Mittelteil herausschneiden',
    removeCut: 'Schnitt entfernen',
    confirm: 'Bestätigen & weiter',
    editAgain: 'Erneut bearbeiten',
    recordNew: 'Neues Video aufnehmen',
    chooseAnother: 'Anderes Video wählen',
    keepForLater: 'Für später aufbewahren',
    delete: 'Löschen',
    continueAnyway: 'Trotzdem fortfahren',
    result: {
      failed: 'Das Video muss korrigiert werden, bevor es weitergeht',
      selectedPart: 'Gewählter Teil: {start} – {end}',
      selectedPartWithCut:
        'Gewählter Teil: {start} – {end}, ohne {cutStart} – {cutEnd}, wo das Pferd außerhalb des Bildes ist',
      qualityFailed:
        'Dieses Video ist zu kurz oder seine Qualität ist zu gering für eine Analyse. Bearbeite es oder nimm ein neues auf.',
    },
    checkError: {
      title: 'Das Video konnte nicht geprüft werden',
      body: 'Wir konnten dieses Video nicht prüfen. Du kannst trotzdem fortfahren, aber wenn das Pferd nicht gut im Bild ist, funktioniert die Analyse eventuell nicht.',
    },
  },
} satisfies Dictionary;
