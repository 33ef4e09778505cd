<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>About %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Idle</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>File</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Quit %@</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Help</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
