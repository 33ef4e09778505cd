<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(Build %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>Über %@</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Bereit. Scanne den ScorvaneLive-Trainingsdatensatz.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Bereit</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Scorvane-KI-Trainingsdatensatz auswählen</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Datensatz neuer Einschüsse nicht gefunden (erwartet: images/train und labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Datensatz aller Löcher noch nicht gefunden. Lege ihn in ScorvaneLive an: Trainingsmodell &gt; Alle sichtbaren Löcher.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Datensatz nicht gefunden oder leer.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Aktiviere mindestens eine Datenquelle und prüfe ihren Ordner.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Der Datensatz ist bereit für das Create-ML-Training.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Datensatz gescannt; möglicherweise werden mehr gültige Beispiele benötigt.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>%@ Bilder gefunden: %@ positive Einschussloch-Beispiele, %@ negative/Hintergrund-Beispiele, %@ fehlerhafte oder fehlende Labels. Datensatz aller Löcher: %@ Bilder.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Schussbestätiger: %@ Beispiele haben ein Bild vor dem Schuss (%@ mit neuem Loch).</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Ablage</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Weiteren KI-Trainer öffnen</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>%@ beenden</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hilfe</translation>
    </message>
  </context>
</TS>
