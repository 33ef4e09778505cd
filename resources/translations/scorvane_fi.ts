<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
  <context>
    <name>Scorvane</name>
    <message>
      <source>(build %@)</source>
      <translation>(koontiversio %@)</translation>
    </message>
    <message>
      <source>About %@</source>
      <translation>Tietoja ohjelmasta %@</translation>
    </message>
    <message>
      <source>Estimating…</source>
      <translation>Arvioidaan…</translation>
    </message>
    <message>
      <source>Finishing…</source>
      <translation>Viimeistellään…</translation>
    </message>
    <message>
      <source>Ready. Scan the ScorvaneLive training dataset.</source>
      <translation>Valmis. Skannaa ScorvaneLiven opetusaineisto.</translation>
    </message>
    <message>
      <source>Idle</source>
      <translation>Toimeton</translation>
    </message>
    <message>
      <source>Select Scorvane AI Training Dataset</source>
      <translation>Valitse Scorvanen tekoälyn opetusaineisto</translation>
    </message>
    <message>
      <source>New-impact dataset not found (expected images/train and labels/train).</source>
      <translation>Uusien osumien aineistoa ei löytynyt (odotettiin kansioita images/train ja labels/train).</translation>
    </message>
    <message>
      <source>All-holes dataset not found yet. Create it in ScorvaneLive: Training Model &gt; All visible holes.</source>
      <translation>Kaikkien reikien aineistoa ei ole vielä löytynyt. Luo se ScorvaneLivessä: Opetusmalli &gt; Kaikki näkyvät reiät.</translation>
    </message>
    <message>
      <source>Dataset not found or empty.</source>
      <translation>Aineistoa ei löytynyt tai se on tyhjä.</translation>
    </message>
    <message>
      <source>Enable at least one dataset source and check its folder.</source>
      <translation>Ota käyttöön vähintään yksi aineistolähde ja tarkista sen kansio.</translation>
    </message>
    <message>
      <source>Dataset is ready for Create ML training.</source>
      <translation>Aineisto on valmis Create ML -opetukseen.</translation>
    </message>
    <message>
      <source>Dataset scanned; more valid samples may be needed.</source>
      <translation>Aineisto skannattu; kelvollisia esimerkkejä saatetaan tarvita lisää.</translation>
    </message>
    <message>
      <source>Found %@ images: %@ positive bullet-hole samples, %@ negative/background samples, %@ malformed or missing labels. All-holes dataset: %@ images.</source>
      <translation>Löytyi %@ kuvaa: %@ positiivista luodinreikäesimerkkiä, %@ negatiivista/taustaesimerkkiä, %@ virheellistä tai puuttuvaa merkintää. Kaikkien reikien aineisto: %@ kuvaa.</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ samples have a pre-shot image (%@ with a new hole).</source>
      <translation>Laukausvahvistin: %@ esimerkillä on laukausta edeltävä kuva (%@ uudella reiällä).</translation>
    </message>
    <message>
      <source>Choose a Folder for the Demo Dataset</source>
      <translation>Valitse kansio esittelyaineistolle</translation>
    </message>
    <message>
      <source>The demo dataset was not created.</source>
      <translation>Esittelyaineistoa ei luotu.</translation>
    </message>
    <message>
      <source>%@ already holds other files. Choose an empty folder, so that nothing of yours is overwritten.</source>
      <translation>Kansiossa %@ on jo muita tiedostoja. Valitse tyhjä kansio, jotta mitään omaasi ei korvata.</translation>
    </message>
    <message>
      <source>Creating the demo dataset…</source>
      <translation>Luodaan esittelyaineistoa…</translation>
    </message>
    <message>
      <source>Writing pictures of five targets over three shooting days into %@.</source>
      <translation>Kirjoitetaan kansioon %@ kuvia viidestä taulusta kolmelta ampumapäivältä.</translation>
    </message>
    <message>
      <source>The demo dataset could not be created.</source>
      <translation>Esittelyaineistoa ei voitu luoda.</translation>
    </message>
    <message>
      <source>Demo dataset created.</source>
      <translation>Esittelyaineisto luotu.</translation>
    </message>
    <message>
      <source>ZIP archives</source>
      <translation>ZIP-arkistot</translation>
    </message>
    <message>
      <source>The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).</source>
      <translation>RT-DETR-työkaluja ei ole vielä asennettu. Paina Asenna RT-DETR-työkalut (kerran, noin 1 Gt).</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Could not prepare the RT-DETR tools: %@</source>
      <translation>[ScorvaneLive] RT-DETR-työkaluja ei voitu valmistella: %@</translation>
    </message>
    <message>
      <source>The RT-DETR tools were not run.</source>
      <translation>RT-DETR-työkaluja ei ajettu.</translation>
    </message>
    <message>
      <source>The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. Check that the folder can be written to (Open RT-DETR Folder), then try again.</source>
      <translation>RT-DETR-kansion skriptit eivät vastaa valmentajan sisältämiä, eikä niitä voitu korvata. Tarkista, että kansioon voi kirjoittaa (Avaa RT-DETR-kansio), ja yritä sitten uudelleen.</translation>
    </message>
    <message>
      <source>Installing the RT-DETR tools…</source>
      <translation>Asennetaan RT-DETR-työkaluja…</translation>
    </message>
    <message>
      <source>Downloads PyTorch, Hugging Face Transformers and coremltools (about 1 GB) into the trainer’s own folder. This takes a few minutes, once.</source>
      <translation>Lataa PyTorchin, Hugging Face Transformersin ja coremltoolsin (noin 1 Gt) valmentajan omaan kansioon. Tämä kestää muutaman minuutin, vain kerran.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed.</source>
      <translation>RT-DETR-työkalut asennettu.</translation>
    </message>
    <message>
      <source>You can now train RT-DETR Float16 and Float32 detectors.</source>
      <translation>Voit nyt opettaa RT-DETR-tunnistimia tarkkuuksilla Float16 ja Float32.</translation>
    </message>
    <message>
      <source>The RT-DETR tools could not be installed.</source>
      <translation>RT-DETR-työkaluja ei voitu asentaa.</translation>
    </message>
    <message>
      <source>See the training log. Python 3.11, 3.12 or 3.13 is needed (%@ or Homebrew) and an internet connection. An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Katso opetusloki. Tarvitaan Python 3.11, 3.12 tai 3.13 (%@ tai Homebrew) ja internetyhteys. Intel-Mac tarvitsee sen sijaan Pythonin 3.9–3.12.</translation>
    </message>
    <message>
      <source>Training cannot start yet.</source>
      <translation>Opetusta ei voi vielä aloittaa.</translation>
    </message>
    <message>
      <source>No RT-DETR training to convert yet.</source>
      <translation>Muunnettavaa RT-DETR-opetusta ei ole vielä.</translation>
    </message>
    <message>
      <source>Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute.</source>
      <translation>Opeta RT-DETR-tunnistin kerran; sen jälkeen sen voi muuntaa toiseen tarkkuuteen minuutissa.</translation>
    </message>
    <message>
      <source>Converting the last RT-DETR training…</source>
      <translation>Muunnetaan viimeisintä RT-DETR-opetusta…</translation>
    </message>
    <message>
      <source>Training the RT-DETR detector…</source>
      <translation>Opetetaan RT-DETR-tunnistinta…</translation>
    </message>
    <message>
      <source>Runs the trainer’s built-in RT-DETR tools (Python, Apache-2.0 RT-DETR weights) on this Mac. Licence notes: NOTICE.md in the RT-DETR folder.</source>
      <translation>Ajaa valmentajan sisäänrakennetut RT-DETR-työkalut (Python, Apache-2.0-lisensoidut RT-DETR-painot) tällä Macilla. Lisenssitiedot: NOTICE.md RT-DETR-kansiossa.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float32) installed.</source>
      <translation>RT-DETR-tunnistin (Float32) asennettu.</translation>
    </message>
    <message>
      <source>RT-DETR detector (Float16) installed.</source>
      <translation>RT-DETR-tunnistin (Float16) asennettu.</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses it, and it is listed in ScorvaneLive's Core ML Model Library next to your other models: press Refresh Core ML Model there, then Use to switch between them. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and import the .mlpackage in ScorvaneLive. RT-DETR needs macOS 14 or iOS 17 or later.</source>
      <translation>Tämän Macin ScorvaneLive käyttää sitä nyt, ja se näkyy ScorvaneLiven Core ML -mallikirjastossa muiden malliesi vieressä: paina siellä Päivitä Core ML -malli ja sitten Käytä vaihtaaksesi niiden välillä. iPhonea tai iPadia varten paina ”Näytä malli iPhonelle/iPadille” ja tuo .mlpackage ScorvaneLiveen. RT-DETR vaatii macOS 14:n tai iOS 17:n tai uudemman.</translation>
    </message>
    <message>
      <source>Training cancelled.</source>
      <translation>Opetus peruttu.</translation>
    </message>
    <message>
      <source>No new model was installed.</source>
      <translation>Uutta mallia ei asennettu.</translation>
    </message>
    <message>
      <source>Training failed.</source>
      <translation>Opetus epäonnistui.</translation>
    </message>
    <message>
      <source>More samples/repairs needed</source>
      <translation>Lisää esimerkkejä/korjauksia tarvitaan</translation>
    </message>
    <message>
      <source>Export Dataset for Windows</source>
      <translation>Vie aineisto Windowsiin</translation>
    </message>
    <message>
      <source>The dataset could not be exported.</source>
      <translation>Aineistoa ei voitu viedä.</translation>
    </message>
    <message>
      <source>No Python found. Install Python 3.12 from %@, or press Install RT-DETR Tools.</source>
      <translation>Pythonia ei löytynyt. Asenna Python 3.12 osoitteesta %@ tai paina Asenna RT-DETR-työkalut.</translation>
    </message>
    <message>
      <source>Exporting the dataset for Windows…</source>
      <translation>Viedään aineistoa Windowsiin…</translation>
    </message>
    <message>
      <source>Dataset exported for Windows.</source>
      <translation>Aineisto viety Windowsiin.</translation>
    </message>
    <message>
      <source>Copy the ZIP file to the Windows PC and open it in ScorvaneLive AI Trainer for Windows. When the training there is done, bring its ZIP file back and press Import Windows Training…</source>
      <translation>Kopioi ZIP-tiedosto Windows-tietokoneelle ja avaa se ScorvaneLive AI Trainer for Windowsissa. Kun opetus on siellä valmis, tuo sen ZIP-tiedosto takaisin ja paina Tuo Windows-opetus…</translation>
    </message>
    <message>
      <source>Cancelled</source>
      <translation>Peruttu</translation>
    </message>
    <message>
      <source>Import Windows Training</source>
      <translation>Tuo Windows-opetus</translation>
    </message>
    <message>
      <source>Importing the Windows training…</source>
      <translation>Tuodaan Windows-opetusta…</translation>
    </message>
    <message>
      <source>The Windows training could not be imported.</source>
      <translation>Windows-opetusta ei voitu tuoda.</translation>
    </message>
    <message>
      <source>The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.</source>
      <translation>Laukausvahvistin tarvitsee vähintään 5 uuden osuman esimerkkiä, joilla on laukausta edeltävä kuva ja joissa ei ole virheellisiä merkintöjä. Kerää ne ScorvaneLiven tekoälyn opetustilassa.</translation>
    </message>
    <message>
      <source>At least 10 valid images and 5 positive samples are recommended, with no malformed labels.</source>
      <translation>Suositus on vähintään 10 kelvollista kuvaa ja 5 positiivista esimerkkiä ilman virheellisiä merkintöjä.</translation>
    </message>
    <message>
      <source>The shot confirmer learns from small before/after pictures around each shot. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Laukausvahvistin oppii pienistä ennen/jälkeen-kuvista kunkin laukauksen ympäriltä. Mitään ei ladata, eikä mallilla ole kolmannen osapuolen lisenssiä.</translation>
    </message>
    <message>
      <source>Create ML trains on this Mac with Apple’s own object-detection network. Nothing is downloaded, and the model carries no third-party licence.</source>
      <translation>Create ML opettaa tällä Macilla Applen omalla objektintunnistusverkolla. Mitään ei ladata, eikä mallilla ole kolmannen osapuolen lisenssiä.</translation>
    </message>
    <message>
      <source>Preparing the Apple Create ML training workflow…</source>
      <translation>Valmistellaan Apple Create ML -opetuksen työnkulkua…</translation>
    </message>
    <message>
      <source>This kind of training is not available.</source>
      <translation>Tämänlaista opetusta ei ole saatavilla.</translation>
    </message>
    <message>
      <source>Cancelling…</source>
      <translation>Perutaan…</translation>
    </message>
    <message>
      <source>Cancelling training…</source>
      <translation>Perutaan opetusta…</translation>
    </message>
    <message>
      <source>Starting</source>
      <translation>Aloitetaan</translation>
    </message>
    <message>
      <source>Complete</source>
      <translation>Valmis</translation>
    </message>
    <message>
      <source>Stopped</source>
      <translation>Pysäytetty</translation>
    </message>
    <message>
      <source>The folder %@ could not be created.</source>
      <translation>Kansiota %@ ei voitu luoda.</translation>
    </message>
    <message>
      <source>New-impact samples with a pre-shot image: %@ (%@ without one were skipped).</source>
      <translation>Uusien osumien esimerkit, joilla on laukausta edeltävä kuva: %@ (%@ ilman sitä ohitettiin).</translation>
    </message>
    <message>
      <source>All-holes images used as unchanged-hole examples: %@.</source>
      <translation>Kaikkien reikien kuvia muuttumattomien reikien esimerkkeinä: %@.</translation>
    </message>
    <message>
      <source>Unable to create a train/validation split from this dataset.</source>
      <translation>Tästä aineistosta ei voi muodostaa opetus- ja validointijakoa.</translation>
    </message>
    <message>
      <source>The %@ split has no labelled holes. Collect more positive samples, ideally on another shooting day.</source>
      <translation>Osassa ”%@” ei ole merkittyjä reikiä. Kerää lisää positiivisia esimerkkejä, mieluiten toisena ampumapäivänä.</translation>
    </message>
    <message>
      <source>%@: %@ new-hole pictures, %@ no-new-hole pictures.</source>
      <translation>%@: %@ kuvaa uudella reiällä, %@ kuvaa ilman uutta reikää.</translation>
    </message>
    <message>
      <source>Building before/after pictures</source>
      <translation>Luodaan ennen/jälkeen-kuvia</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Shot confirmer training started (%@ iterations).</source>
      <translation>[ScorvaneLive] Laukausvahvistimen opetus aloitettu (%@ iteraatiota).</translation>
    </message>
    <message>
      <source>Training: %@</source>
      <translation>Opetus: %@</translation>
    </message>
    <message>
      <source>Validation: %@</source>
      <translation>Validointi: %@</translation>
    </message>
    <message>
      <source>Shot confirmer trained and installed (validation accuracy %@).</source>
      <translation>Laukausvahvistin opetettu ja asennettu (validointitarkkuus %@).</translation>
    </message>
    <message>
      <source>ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>Tämän Macin ScorvaneLive käyttää nyt laukausvahvistinta Viritetty-tilassa; edellinen malli siirrettiin Backup-kansioon. iPhonea tai iPadia varten paina ”Näytä malli iPhonelle/iPadille” löytääksesi BulletHoleConfirmer.mlmodelin ja tuo se sitten ScorvaneLiveen. Jos ScorvaneLive on auki, paina ”Päivitä Core ML -malli”.</translation>
    </message>
    <message>
      <source>Dataset prepared.</source>
      <translation>Aineisto valmisteltu.</translation>
    </message>
    <message>
      <source>Training with Apple Create ML</source>
      <translation>Opetetaan Apple Create ML:llä</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Training finished in %@ s.</source>
      <translation>[ScorvaneLive] Opetus valmistui ajassa %@ s.</translation>
    </message>
    <message>
      <source>Saving and installing the Core ML model</source>
      <translation>Tallennetaan ja asennetaan Core ML -mallia</translation>
    </message>
    <message>
      <source>Model trained and saved.</source>
      <translation>Malli on koulutettu ja tallennettu.</translation>
    </message>
    <message>
      <source>Saved %@. Nothing was installed for ScorvaneLive.</source>
      <translation>%@ tallennettiin. ScorvaneLiveen ei asennettu mitään.</translation>
    </message>
    <message>
      <source>Preparing train/validation split</source>
      <translation>Valmistellaan opetus- ja validointijakoa</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU and Neural Engine.</source>
      <translation>[ScorvaneLive] Create ML -opetus aloitettu (%@ iteraatiota). Se käyttää tämän Macin GPU:ta ja Neural Engineä.</translation>
    </message>
    <message>
      <source>Model trained and installed successfully.</source>
      <translation>Malli opetettu ja asennettu.</translation>
    </message>
    <message>
      <source>Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh Core ML Model’.</source>
      <translation>BulletHoleDetector.mlmodel asennettiin ScorvaneLivelle tällä Macilla. iPhonea tai iPadia varten paina ”Näytä malli iPhonelle/iPadille” ja lähetä se AirDropilla tai tallenna iCloud Driveen, ja tuo se sitten ScorvaneLiveen. Jos ScorvaneLive on auki, paina ”Päivitä Core ML -malli”.</translation>
    </message>
    <message>
      <source>“%@” could not be copied because an item with the same name already exists.</source>
      <translation>Kohdetta ”%@” ei voitu kopioida, koska samanniminen kohde on jo olemassa.</translation>
    </message>
    <message>
      <source>“%@” could not be copied: %@</source>
      <translation>Kohdetta ”%@” ei voitu kopioida: %@</translation>
    </message>
    <message>
      <source>“%@” could not be written: %@</source>
      <translation>Kohdetta ”%@” ei voitu kirjoittaa: %@</translation>
    </message>
    <message>
      <source>New-impact samples: %@ (newest hole labelled only).</source>
      <translation>Uusien osumien esimerkit: %@ (vain uusin reikä merkitty).</translation>
    </message>
    <message>
      <source>All-holes samples: %@ (every visible hole labelled).</source>
      <translation>Kaikkien reikien esimerkit: %@ (jokainen näkyvä reikä merkitty).</translation>
    </message>
    <message>
      <source>The selected target model does not yet have enough examples. Collect at least 10 images including at least 5 positive bullet-hole samples.</source>
      <translation>Valitulla taulumallilla ei ole vielä tarpeeksi esimerkkejä. Kerää vähintään 10 kuvaa, joista vähintään 5 positiivista luodinreikäesimerkkiä.</translation>
    </message>
    <message>
      <source>%@: %@ images, %@ holes (%@ background-only images left out).</source>
      <translation>%@: %@ kuvaa, %@ reikää (%@ pelkän taustan kuvaa jätetty pois).</translation>
    </message>
    <message>
      <source>Tightened %@ oversized Normal-target new-impact boxes to %@ px.</source>
      <translation>%@ liian suurta uuden osuman ruutua Normal-tauluissa pienennettiin kokoon %@ px.</translation>
    </message>
    <message>
      <source>%@: validation = session %@ (%@ of %@ images, a different shooting day).</source>
      <translation>%@: validointi = sessio %@ (%@/%@ kuvaa, eri ampumapäivä).</translation>
    </message>
    <message>
      <source>%@: only one shooting session, so validation = newest ~20%% of shots (score will be optimistic; collect another day for a real test).</source>
      <translation>%@: vain yksi ampumasessio, joten validointi = uusimmat ~20%% laukauksista (tulos on liian optimistinen; kerää toisena päivänä todellista testiä varten).</translation>
    </message>
    <message>
      <source>No exported model yet.</source>
      <translation>Vietyä mallia ei vielä ole.</translation>
    </message>
    <message>
      <source>Train a model first. It is saved as BulletHoleDetector.mlmodel for ScorvaneLive on Mac, iPhone and iPad.</source>
      <translation>Opeta ensin malli. Se tallennetaan nimellä BulletHoleDetector.mlmodel ScorvaneLivelle Macille, iPhonelle ja iPadille.</translation>
    </message>
    <message>
      <source>The folder %@ could not be created: %@</source>
      <translation>Kansiota %@ ei voitu luoda: %@</translation>
    </message>
    <message>
      <source>The model could not be moved to %@: %@</source>
      <translation>Mallia ei voitu siirtää kohteeseen %@: %@</translation>
    </message>
    <message>
      <source>%@ is not a model file ScorvaneLive can load.</source>
      <translation>%@ ei ole mallitiedosto, jonka ScorvaneLive voi ladata.</translation>
    </message>
    <message>
      <source>The model could not be copied to %@: %@</source>
      <translation>Mallia ei voitu kopioida kohteeseen %@: %@</translation>
    </message>
    <message>
      <source>The folder could not be opened.</source>
      <translation>Kansiota ei voitu avata.</translation>
    </message>
    <message>
      <source>No file manager answered. Open it by hand: %@</source>
      <translation>Mikään tiedostonhallinta ei vastannut. Avaa se itse: %@</translation>
    </message>
    <message>
      <source>%@ found, %@ missed, %@ false alarms</source>
      <translation>%@ löydetty, %@ ohitettu, %@ väärää hälytystä</translation>
    </message>
    <message>
      <source>New hole, scored %@</source>
      <translation>Uusi reikä, pisteet %@</translation>
    </message>
    <message>
      <source>No new hole, scored %@</source>
      <translation>Ei uutta reikää, pisteet %@</translation>
    </message>
    <message>
      <source>The picture %@ could not be read.</source>
      <translation>Kuvaa %@ ei voitu lukea.</translation>
    </message>
    <message>
      <source>The folder %@ does not exist.</source>
      <translation>Kansiota %@ ei ole olemassa.</translation>
    </message>
    <message>
      <source>%@ could not be started: %@</source>
      <translation>Kohdetta %@ ei voitu käynnistää: %@</translation>
    </message>
    <message>
      <source>%@ could not be removed.</source>
      <translation>Kohdetta %@ ei voitu poistaa.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@.</source>
      <translation>Kohdetta %@ ei voitu kopioida kohteeseen %@.</translation>
    </message>
    <message>
      <source>%@ could not be copied to %@: %@</source>
      <translation>Kohdetta %@ ei voitu kopioida kohteeseen %@: %@</translation>
    </message>
    <message>
      <source>The folder %@ could not be read.</source>
      <translation>Kansiota %@ ei voitu lukea.</translation>
    </message>
    <message>
      <source>[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.</source>
      <translation>[ScorvaneLive] Kierros %@: löydetyt reiät %@, hyväksytyt väärät kohteet %@.</translation>
    </message>
    <message>
      <source>(The line above was cut after %@ characters; %@ more characters were left out.)</source>
      <translation>(Yllä oleva rivi katkaistiin %@ merkin kohdalta; %@ merkkiä jätettiin pois.)</translation>
    </message>
    <message>
      <source>The output of the RT-DETR tools could not be read: %@</source>
      <translation>RT-DETR-työkalujen tulostetta ei voitu lukea: %@</translation>
    </message>
    <message>
      <source>The RT-DETR kit stopped with an error (%@). See the training log.</source>
      <translation>RT-DETR-paketti pysähtyi virheeseen (%@). Katso opetusloki.</translation>
    </message>
    <message>
      <source>Training RT-DETR (Mac GPU)</source>
      <translation>Opetetaan RT-DETR:ää (Macin GPU)</translation>
    </message>
    <message>
      <source>Converting to Core ML</source>
      <translation>Muunnetaan Core ML -muotoon</translation>
    </message>
    <message>
      <source>Packing the ZIP file</source>
      <translation>Pakataan ZIP-tiedostoa</translation>
    </message>
    <message>
      <source>Unpacking the Windows training</source>
      <translation>Puretaan Windows-opetusta</translation>
    </message>
    <message>
      <source>1. Training Dataset</source>
      <translation>1. Opetusaineisto</translation>
    </message>
    <message>
      <source>2. Train Bullet-Hole Model</source>
      <translation>2. Opeta luodinreikämalli</translation>
    </message>
    <message>
      <source>3. ScorvaneLive Integration</source>
      <translation>3. ScorvaneLive-integraatio</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Tila</translation>
    </message>
    <message>
      <source>Training Log</source>
      <translation>Opetusloki</translation>
    </message>
    <message>
      <source>Dataset folder</source>
      <translation>Aineistokansio</translation>
    </message>
    <message>
      <source>Choose…</source>
      <translation>Valitse…</translation>
    </message>
    <message>
      <source>Scan</source>
      <translation>Skannaa</translation>
    </message>
    <message>
      <source>Images</source>
      <translation>Kuvat</translation>
    </message>
    <message>
      <source>Positive</source>
      <translation>Positiiviset</translation>
    </message>
    <message>
      <source>Negative</source>
      <translation>Negatiiviset</translation>
    </message>
    <message>
      <source>Malformed</source>
      <translation>Virheelliset</translation>
    </message>
    <message>
      <source>Target models:</source>
      <translation>Taulumallit:</translation>
    </message>
    <message>
      <source>Include new-impact samples (newest hole labelled)</source>
      <translation>Ota mukaan uusien osumien esimerkit (uusin reikä merkitty)</translation>
    </message>
    <message>
      <source>These images label only the newest hole; older holes in the same image are unlabelled and teach the model that holes are background. Turn off once you have enough all-holes samples.</source>
      <translation>Näissä kuvissa on merkitty vain uusin reikä; saman kuvan vanhempia reikiä ei ole merkitty, ja ne opettavat mallille, että reiät ovat taustaa. Poista käytöstä, kun sinulla on tarpeeksi kaikkien reikien esimerkkejä.</translation>
    </message>
    <message>
      <source>Include all-holes dataset (every hole labelled)</source>
      <translation>Ota mukaan kaikkien reikien aineisto (jokainen reikä merkitty)</translation>
    </message>
    <message>
      <source>All-holes dataset folder</source>
      <translation>Kaikkien reikien aineiston kansio</translation>
    </message>
    <message>
      <source>Tighten Normal-target new-impact boxes</source>
      <translation>Pienennä uusien osumien ruutuja Normal-tauluissa</translation>
    </message>
    <message>
      <source>Earlier boxes were 1.8 × the app's hole-size setting (e.g. 65 px around 8–12 px holes). Boxes are shrunk around their centre in a prepared copy; your dataset files are not changed. VisiColor boxes are left as they are.</source>
      <translation>Aiemmat ruudut olivat 1,8 × sovelluksen reikäkokoasetus (esim. 65 px 8–12 px:n reikien ympärillä). Ruudut pienennetään keskipisteensä ympäriltä valmistellussa kopiossa; aineistotiedostojasi ei muuteta. VisiColor-ruudut jätetään ennalleen.</translation>
    </message>
    <message>
      <source>Open Dataset Folder</source>
      <translation>Avaa aineistokansio</translation>
    </message>
    <message>
      <source>No training pictures found. To try the trainer without ScorvaneLive, use %@ &gt; %@ to generate a demo dataset.</source>
      <translation>Harjoituskuvia ei löytynyt. Jos haluat kokeilla kouluttajaa ilman ScorvaneLivea, luo esittelyaineisto valinnalla %@ &gt; %@.</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Tiedosto</translation>
    </message>
    <message>
      <source>Create Demo Dataset…</source>
      <translation>Luo esittelyaineisto…</translation>
    </message>
    <message>
      <source>Created in ScorvaneLive with Training Model &gt; All visible holes. Recommended: this is the best training data for a hole detector. %@ images found, %@ with holes.</source>
      <translation>Luotu ScorvaneLivessä valinnalla Opetusmalli &gt; Kaikki näkyvät reiät. Suositeltu: tämä on paras opetusaineisto reikätunnistimelle. Löytyi %@ kuvaa, joista %@ reikien kanssa.</translation>
    </message>
    <message>
      <source>Box size: %@ px</source>
      <translation>Ruudun koko: %@ px</translation>
    </message>
    <message>
      <source>Shot confirmer: %@ new-impact samples have a pre-shot image, %@ of them with a new hole. All-holes images are used as examples of holes that were already there.</source>
      <translation>Laukausvahvistin: %@ uuden osuman esimerkillä on laukausta edeltävä kuva, ja niistä %@ sisältää uuden reiän. Kaikkien reikien kuvia käytetään esimerkkeinä rei’istä, jotka olivat jo olemassa.</translation>
    </message>
    <message>
      <source>Ready to train</source>
      <translation>Valmis opetukseen</translation>
    </message>
    <message>
      <source>Apple Create ML → Core ML · automatic training and installation</source>
      <translation>Apple Create ML → Core ML · automaattinen opetus ja asennus</translation>
    </message>
    <message>
      <source>After training, the model is installed for ScorvaneLive on this Mac:</source>
      <translation>Opetuksen jälkeen malli asennetaan ScorvaneLivelle tällä Macilla:</translation>
    </message>
    <message>
      <source>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</source>
      <translation>~/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel</translation>
    </message>
    <message>
      <source>Any previous model is moved to the Backup folder. Every trained model is also added to ScorvaneLive’s Core ML Model Library, so you can switch between Create ML and RT-DETR models there with Use. If ScorvaneLive is already open, press Refresh Core ML Model.</source>
      <translation>Aiempi malli siirretään Backup-kansioon. Jokainen opetettu malli lisätään myös ScorvaneLiven Core ML -mallikirjastoon, jossa voit vaihtaa Create ML- ja RT-DETR-mallien välillä painamalla Käytä. Jos ScorvaneLive on jo auki, paina Päivitä Core ML -malli.</translation>
    </message>
    <message>
      <source>For iPhone or iPad: press Show Model for iPhone/iPad, then AirDrop the file or save it to iCloud Drive and import it in ScorvaneLive’s Model Library.</source>
      <translation>iPhonea tai iPadia varten: paina Näytä malli iPhonelle/iPadille, lähetä tiedosto AirDropilla tai tallenna se iCloud Driveen ja tuo se ScorvaneLiven mallikirjastoon.</translation>
    </message>
    <message>
      <source>Open Installed Model Folder</source>
      <translation>Avaa asennetun mallin kansio</translation>
    </message>
    <message>
      <source>Show Model for iPhone/iPad</source>
      <translation>Näytä malli iPhonelle/iPadille</translation>
    </message>
    <message>
      <source>Installed</source>
      <translation>Asennettu</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Kieli</translation>
    </message>
    <message>
      <source>System default</source>
      <translation>Järjestelmän oletus</translation>
    </message>
    <message>
      <source>Interface language. Window text changes at once; macOS menus change after you restart the trainer.</source>
      <translation>Käyttöliittymän kieli. Ikkunan teksti vaihtuu heti; macOS:n valikot vaihtuvat, kun käynnistät valmentajan uudelleen.</translation>
    </message>
    <message>
      <source>Open Another AI Trainer</source>
      <translation>Avaa toinen AI Trainer</translation>
    </message>
    <message>
      <source>Quit %@</source>
      <translation>Lopeta %@</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ohje</translation>
    </message>
    <message>
      <source>Apple Create ML · Image Classifier</source>
      <translation>Apple Create ML · Kuvaluokitin</translation>
    </message>
    <message>
      <source>RT-DETR · Float16</source>
      <translation>RT-DETR · Float16</translation>
    </message>
    <message>
      <source>RT-DETR · Float32</source>
      <translation>RT-DETR · Float32</translation>
    </message>
    <message>
      <source>Apple Create ML · Object Detector</source>
      <translation>Apple Create ML · Objektintunnistin</translation>
    </message>
    <message>
      <source>Model type</source>
      <translation>Mallityyppi</translation>
    </message>
    <message>
      <source>Shot confirmer · recommended for Armed mode</source>
      <translation>Laukausvahvistin · suositellaan Viritetty-tilaan</translation>
    </message>
    <message>
      <source>Hole detector · finds every hole on the target</source>
      <translation>Reikätunnistin · löytää jokaisen reiän taulusta</translation>
    </message>
    <message>
      <source>Engine</source>
      <translation>Moottori</translation>
    </message>
    <message>
      <source>Output</source>
      <translation>Tuloste</translation>
    </message>
    <message>
      <source>Training set</source>
      <translation>Opetusjoukko</translation>
    </message>
    <message>
      <source>‘All Target Models’ trains one general detector using every collected target model. You can instead train a specialized detector for B9, Dart Board, Fox, Deer, 5 circles, or a custom model.</source>
      <translation>‘All Target Models’ opettaa yleisen tunnistimen kaikilla kerätyillä taulumalleilla. Voit myös opettaa erikoistuneen tunnistimen malleille B9, Dart Board, Fox, Deer, 5 circles tai omalle mallille.</translation>
    </message>
    <message>
      <source>Advanced</source>
      <translation>Lisäasetukset</translation>
    </message>
    <message>
      <source>50 is a good start. Most of the time goes into reading the pictures, so more iterations add little time.</source>
      <translation>50 on hyvä alku. Suurin osa ajasta kuluu kuvien lukemiseen, joten lisäiteraatiot vievät vain vähän lisäaikaa.</translation>
    </message>
    <message>
      <source>More iterations can improve accuracy but take longer. 2000 is a good start for a few hundred images. Create ML uses this Mac’s GPU and Neural Engine automatically.</source>
      <translation>Useammat iteraatiot voivat parantaa tarkkuutta mutta kestävät kauemmin. 2000 on hyvä alku muutamalle sadalle kuvalle. Create ML käyttää automaattisesti tämän Macin GPU:ta ja Neural Engineä.</translation>
    </message>
    <message>
      <source>Train &amp; Install</source>
      <translation>Opeta ja asenna</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Peruuta</translation>
    </message>
    <message>
      <source>The hole detector looks at the whole target and finds every hole. Use it for all-holes rescans; it needs many more samples and trains much longer.</source>
      <translation>Reikätunnistin katsoo koko taulua ja löytää jokaisen reiän. Käytä sitä kaikkien reikien uudelleenskannauksiin; se tarvitsee paljon enemmän esimerkkejä ja sen opettaminen kestää paljon kauemmin.</translation>
    </message>
    <message>
      <source>ScorvaneLive first finds a candidate from the shot sound and the change in the picture. The shot confirmer then looks only at a small before/after picture around that spot and answers “new hole” or “no new hole”. It needs far fewer samples and trains in minutes.</source>
      <translation>ScorvaneLive löytää ensin ehdokkaan laukauksen äänen ja kuvan muutoksen perusteella. Laukausvahvistin katsoo sitten vain pientä ennen/jälkeen-kuvaa kyseisen kohdan ympäriltä ja vastaa ”uusi reikä” tai ”ei uutta reikää”. Se tarvitsee paljon vähemmän esimerkkejä ja oppii minuuteissa.</translation>
    </message>
    <message>
      <source>Core ML · Mac, iPhone, iPad</source>
      <translation>Core ML · Mac, iPhone, iPad</translation>
    </message>
    <message>
      <source>Trained on this Mac by the trainer’s built-in RT-DETR tools (PyTorch), starting from Apache-2.0 RT-DETR weights trained on COCO. Read NOTICE.md in the RT-DETR folder before sharing a model.</source>
      <translation>Opetettu tällä Macilla valmentajan sisäänrakennetuilla RT-DETR-työkaluilla (PyTorch) lähtien Apache-2.0-lisensoiduista RT-DETR-painoista, jotka on opetettu COCO-aineistolla. Lue NOTICE.md RT-DETR-kansiosta ennen kuin jaat mallin.</translation>
    </message>
    <message>
      <source>Trained on this Mac with Apple’s Create ML. Nothing is downloaded, and the model has no third-party licence.</source>
      <translation>Opetettu tällä Macilla Applen Create ML:llä. Mitään ei ladata, eikä mallilla ole kolmannen osapuolen lisenssiä.</translation>
    </message>
    <message>
      <source>Iterations: %lld</source>
      <translation>Iteraatiot: %lld</translation>
    </message>
    <message>
      <source>The trainer splits the samples by shooting day, builds a before/after picture around each new hole and around spots with no new hole, trains Apple’s image classifier, and installs the model for ScorvaneLive. Samples without a pre-shot image are skipped.</source>
      <translation>Valmentaja jakaa esimerkit ampumapäivän mukaan, luo ennen/jälkeen-kuvan jokaisen uuden reiän ympäriltä ja kohdista, joissa ei ole uutta reikää, opettaa Applen kuvaluokittimen ja asentaa mallin ScorvaneLivelle. Esimerkit ilman laukausta edeltävää kuvaa ohitetaan.</translation>
    </message>
    <message>
      <source>The RT-DETR kit copies the dataset with the same split by shooting day, fine-tunes RT-DETR on this Mac’s GPU, converts it to Core ML and checks it against the original. The trainer then installs it for ScorvaneLive. Pictures without holes are kept as examples of what is not a hole.</source>
      <translation>RT-DETR-paketti kopioi aineiston samalla ampumapäiväkohtaisella jaolla, hienosäätää RT-DETR:n tämän Macin GPU:lla, muuntaa sen Core ML -muotoon ja vertaa sitä alkuperäiseen. Sen jälkeen valmentaja asentaa sen ScorvaneLivelle. Kuvat ilman reikiä säilytetään esimerkkeinä siitä, mikä ei ole reikä.</translation>
    </message>
    <message>
      <source>The trainer builds a train/validation split by shooting day, converts the boxes to Create ML’s format, fine-tunes Apple’s object detector, and installs the model for ScorvaneLive. Images without holes are left out, because Create ML needs at least one box per image.</source>
      <translation>Valmentaja muodostaa opetus- ja validointijaon ampumapäivän mukaan, muuntaa ruudut Create ML:n muotoon, hienosäätää Applen objektintunnistimen ja asentaa mallin ScorvaneLivelle. Kuvat ilman reikiä jätetään pois, koska Create ML tarvitsee vähintään yhden ruudun kuvaa kohden.</translation>
    </message>
    <message>
      <source>Loading…</source>
      <translation>Ladataan…</translation>
    </message>
    <message>
      <source>The picture cannot be read.</source>
      <translation>Kuvaa ei voi lukea.</translation>
    </message>
    <message>
      <source>Finished</source>
      <translation>Valmis</translation>
    </message>
    <message>
      <source>Elapsed %@</source>
      <translation>Kulunut %@</translation>
    </message>
    <message>
      <source>ETA %@</source>
      <translation>Jäljellä %@</translation>
    </message>
    <message>
      <source>Estimated</source>
      <translation>Arvioitu</translation>
    </message>
    <message>
      <source>RT-DETR progress</source>
      <translation>RT-DETR-edistyminen</translation>
    </message>
    <message>
      <source>Create ML progress</source>
      <translation>Create ML -edistyminen</translation>
    </message>
    <message>
      <source>Convert Last RT-DETR Training</source>
      <translation>Muunna viimeisin RT-DETR-opetus</translation>
    </message>
    <message>
      <source>Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without training again.</source>
      <translation>Tekee valitun tarkkuuden (Float16 tai Float32) viimeisimmästä RT-DETR-opetuksesta opettamatta uudelleen.</translation>
    </message>
    <message>
      <source>The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.</source>
      <translation>Lisenssitiedostoja ei löytynyt valmentajan RT-DETR-työkaluista. Ne ovat NOTICE.md ja LICENSE-Apache-2.0.txt valmentajan asennuksen RT-DETR-kansiossa.</translation>
    </message>
    <message>
      <source>RT-DETR Licence (Apache 2.0)</source>
      <translation>RT-DETR-lisenssi (Apache 2.0)</translation>
    </message>
    <message>
      <source>The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools are under the Apache License 2.0. A model trained with RT-DETR carries that licence in its details. The notes and the licence below are in English.</source>
      <translation>RT-DETR-mallin rakenne, sen lähtöpainot ja osa valmentajan RT-DETR-työkaluista ovat Apache License 2.0 -lisenssin alaisia. RT-DETR:llä opetetun mallin tiedoissa mainitaan tämä lisenssi. Alla olevat tiedot ja lisenssi ovat englanniksi.</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Sulje</translation>
    </message>
    <message>
      <source>The pass that scores best on the validation pictures is kept, so extra passes cost time but not accuracy. About 20–30 seconds per pass for a few hundred pictures.</source>
      <translation>Validointikuvilla parhaan tuloksen saanut kierros säilytetään, joten lisäkierrokset maksavat aikaa mutta eivät tarkkuutta. Noin 20–30 sekuntia kierrosta kohden muutamalle sadalle kuvalle.</translation>
    </message>
    <message>
      <source>Passes over the pictures: %lld</source>
      <translation>Kierroksia kuvien yli: %lld</translation>
    </message>
    <message>
      <source>Detector engine</source>
      <translation>Tunnistimen moottori</translation>
    </message>
    <message>
      <source>Create ML (current)</source>
      <translation>Create ML (nykyinen)</translation>
    </message>
    <message>
      <source>RT-DETR Float16 · Neural Engine</source>
      <translation>RT-DETR Float16 · Neural Engine</translation>
    </message>
    <message>
      <source>RT-DETR Float32 · GPU</source>
      <translation>RT-DETR Float32 · GPU</translation>
    </message>
    <message>
      <source>RT-DETR is a transformer detector fine-tuned outside Create ML by the trainer’s built-in RT-DETR tools. Float16 is faster and can use the Neural Engine; Float32 matches the trained model exactly but runs on the GPU. Both need macOS 14 or iOS 17 or later in ScorvaneLive. Training takes about 20–40 minutes.</source>
      <translation>RT-DETR on transformer-tunnistin, jota valmentajan sisäänrakennetut RT-DETR-työkalut hienosäätävät Create ML:n ulkopuolella. Float16 on nopeampi ja voi käyttää Neural Engineä; Float32 vastaa täsmälleen opetettua mallia mutta toimii GPU:lla. Molemmat vaativat ScorvaneLivessä macOS 14:n tai iOS 17:n tai uudemman. Opetus kestää noin 20–40 minuuttia.</translation>
    </message>
    <message>
      <source>Install RT-DETR Tools (about 1 GB)</source>
      <translation>Asenna RT-DETR-työkalut (noin 1 Gt)</translation>
    </message>
    <message>
      <source>Open RT-DETR Folder</source>
      <translation>Avaa RT-DETR-kansio</translation>
    </message>
    <message>
      <source>Train on a Windows PC</source>
      <translation>Opeta Windows-tietokoneella</translation>
    </message>
    <message>
      <source>An NVIDIA graphics card trains RT-DETR several times faster. Export the dataset, train it in ScorvaneLive AI Trainer for Windows, then import the training here: this Mac converts it to Core ML and installs it.</source>
      <translation>NVIDIA-näytönohjain opettaa RT-DETR:n monta kertaa nopeammin. Vie aineisto, opeta se ScorvaneLive AI Trainer for Windowsissa ja tuo opetus sitten tänne: tämä Mac muuntaa sen Core ML -muotoon ja asentaa sen.</translation>
    </message>
    <message>
      <source>Export Dataset for Windows…</source>
      <translation>Vie aineisto Windowsiin…</translation>
    </message>
    <message>
      <source>Import Windows Training…</source>
      <translation>Tuo Windows-opetus…</translation>
    </message>
    <message>
      <source>A one-time download of PyTorch, Hugging Face Transformers and coremltools into the trainer’s own folder. Needs Python 3.11, 3.12 or 3.13 (%@ or Homebrew). An Intel Mac needs Python 3.9 to 3.12 instead.</source>
      <translation>Kertaluonteinen lataus: PyTorch, Hugging Face Transformers ja coremltools valmentajan omaan kansioon. Vaatii Pythonin 3.11, 3.12 tai 3.13 (%@ tai Homebrew). Intel-Mac tarvitsee sen sijaan Pythonin 3.9–3.12.</translation>
    </message>
    <message>
      <source>RT-DETR tools installed</source>
      <translation>RT-DETR-työkalut asennettu</translation>
    </message>
    <message>
      <source>RT-DETR tools not installed yet</source>
      <translation>RT-DETR-työkaluja ei ole vielä asennettu</translation>
    </message>
    <message>
      <source>Loss</source>
      <translation>Häviö</translation>
    </message>
    <message>
      <source>Validation AP@0.5</source>
      <translation>Validoinnin AP@0.5</translation>
    </message>
    <message>
      <source>Holes found</source>
      <translation>Löydetyt reiät</translation>
    </message>
    <message>
      <source>False objects accepted</source>
      <translation>Hyväksytyt väärät kohteet</translation>
    </message>
    <message>
      <source>Pass</source>
      <translation>Kierros</translation>
    </message>
    <message>
      <source>Iteration</source>
      <translation>Iteraatio</translation>
    </message>
    <message>
      <source>Follow latest output</source>
      <translation>Seuraa uusinta tulostetta</translation>
    </message>
    <message>
      <source>Turn off to read earlier output without automatic scrolling.</source>
      <translation>Poista käytöstä, jos haluat lukea aiempaa tulostetta ilman automaattista vieritystä.</translation>
    </message>
    <message>
      <source>Training output will appear here when training starts.</source>
      <translation>Opetuksen tuloste näkyy tässä, kun opetus alkaa.</translation>
    </message>
    <message>
      <source>Validation Results</source>
      <translation>Validoinnin tulokset</translation>
    </message>
    <message>
      <source>Checking the validation pictures… %@ of %@</source>
      <translation>Tarkistetaan validointikuvia… %@ / %@</translation>
    </message>
    <message>
      <source>The results files could not be written: %@</source>
      <translation>Tulostiedostoja ei voitu kirjoittaa: %@</translation>
    </message>
    <message>
      <source>The validation results could not be made: %@</source>
      <translation>Validoinnin tuloksia ei voitu muodostaa: %@</translation>
    </message>
    <message>
      <source>Score threshold</source>
      <translation>Pistekynnys</translation>
    </message>
    <message>
      <source>Found</source>
      <translation>Löydetty</translation>
    </message>
    <message>
      <source>Missed</source>
      <translation>Ohitettu</translation>
    </message>
    <message>
      <source>False alarm</source>
      <translation>Väärä hälytys</translation>
    </message>
    <message>
      <source>Validation pictures, worst first</source>
      <translation>Validointikuvat, huonoimmat ensin</translation>
    </message>
    <message>
      <source>Before/after pictures the shot confirmer got wrong</source>
      <translation>Ennen/jälkeen-kuvat, jotka laukausvahvistin arvioi väärin</translation>
    </message>
    <message>
      <source>Saved as %@ and %@ in %@</source>
      <translation>Tallennettu nimillä %@ ja %@ kansioon %@</translation>
    </message>
    <message>
      <source>%@ pictures, %@ holes, AP@0.5 %@</source>
      <translation>%@ kuvaa, %@ reikää, AP@0.5 %@</translation>
    </message>
    <message>
      <source>Target model</source>
      <translation>Taulumalli</translation>
    </message>
    <message>
      <source>Pictures</source>
      <translation>Kuvat</translation>
    </message>
    <message>
      <source>Holes</source>
      <translation>Reiät</translation>
    </message>
    <message>
      <source>AP@0.5</source>
      <translation>AP@0.5</translation>
    </message>
    <message>
      <source>%@ pictures, accuracy %@</source>
      <translation>%@ kuvaa, tarkkuus %@</translation>
    </message>
    <message>
      <source>New holes</source>
      <translation>Uudet reiät</translation>
    </message>
    <message>
      <source>Accuracy</source>
      <translation>Tarkkuus</translation>
    </message>
    <message>
      <source>%@ (stored %@)</source>
      <translation>%@ (tallennettu %@)</translation>
    </message>
    <message>
      <source>Recall %@ · Precision %@ · %@ found, %@ missed, %@ false alarms</source>
      <translation>Saanti %@ · Täsmällisyys %@ · %@ löydetty, %@ ohitettu, %@ väärää hälytystä</translation>
    </message>
    <message>
      <source>Accuracy %@ · Recall %@ · Precision %@</source>
      <translation>Tarkkuus %@ · Saanti %@ · Täsmällisyys %@</translation>
    </message>
    <message>
      <source>%@; all-holes pictures alone: %@</source>
      <translation>%@; vain kaikkien reikien kuvat: %@</translation>
    </message>
    <message>
      <source>The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License 2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). Its starting network was trained on generated targets and on the Shootsoft target photographs (CC BY 4.0, by the Shootsoft authors).</source>
      <translation>Reikätunnistin lähtee EfficientNet-Lite0:n ImageNet-painoista (Apache License 2.0, timmin tekijät, Hugging Face Hubista nimellä timm/efficientnet_lite0.ra_in1k). Sen lähtöverkko koulutettiin tuotetuilla maalitauluilla ja Shootsoftin maalitaulukuvilla (CC BY 4.0, Shootsoftin tekijät).</translation>
    </message>
    <message>
      <source>%@ (cannot be read or decoded as a picture)</source>
      <translation>%@ (ei voi lukea tai purkaa kuvaksi)</translation>
    </message>
    <message>
      <source>%@ (too large for memory)</source>
      <translation>%@ (liian suuri muistiin)</translation>
    </message>
    <message>
      <source>The %@ split leaves out %@ sample(s) whose pictures cannot be used: %@.</source>
      <translation>Osa ”%@” jättää pois %@ näytettä, joiden kuvia ei voi käyttää: %@.</translation>
    </message>
  </context>
</TS>
