<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(build %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>About %@</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Ready. Scan the ScorvaneLive training dataset.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Idle</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Select Scorvane AI Training Dataset</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>New-impact dataset not found (expected images/train and labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Dataset not found or empty.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Enable at least one dataset source and check its folder.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Dataset is ready for Create ML training.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Dataset scanned; more valid samples may be needed.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</translation>
    </message>
    <message>
      <source>File</source>
      <translation>File</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Open Another AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Quit %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Help</translation>
    </message>
  </context>
</TS>
