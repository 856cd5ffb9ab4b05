<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Opslaan als document</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Opslaan als document (.doc, .odt of .rtf)</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:&#13;   -----------------&#13;1) Select a material from the list or enter the material properties&#13;    (Young&apos;s modulus and max. stress).&#13;2) Enter the dimensions of the flexure hinge and (optionally) the&#13;    deflection dZ.&#13;3) Click the &apos;Calculate&apos; button or the space bar to see the results.&#13;&#13;&#13;  Units:&#13;  ------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  File menu:&#13;  -----------&#13;- Save Flexure Hinge: Save the dimensions and material of the flexure&#13;   hinge for future use.&#13;- Load Flexure hinge: Load a previously saved flexure hinge.&#13;- Save configuration on exit: All settings and the flexure hinge&#13;   will be saved when exiting Orvalin.&#13;&#13;&#13;  Edit menu:&#13;  -----------&#13;- Copy to clipboard: The flexure hinge and the calculated results&#13;   are copied to the clipboard for subsequent pasting into a document,&#13;   for example.&#13;&#13;&#13;  Settings menu:&#13;  ---------------&#13;- Select Metric (SI) or Imperial units.&#13;- Select your preferred language.&#13;- Select how often you want to check for updates.&#13;&#13;&#13;  Material List:&#13;  -------------&#13;- Click on the &apos;Material&apos; button to modify and/or expand the default list.&#13;   In the window that opens is a &apos;Tip&apos; button with a brief explanation of&#13;   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Korte werkwijze:&#13;   ----------------&#13;1) Kies een materiaal uit de lijst of voer de materiaaleigenschappen in&#13;    (elasticiteitsmodulus en max. spanning).&#13;2) Voer de afmetingen van het buigscharnier en (eventueel) de&#13;    doorbuiging dZ in.&#13;3) Klik op de knop &apos;Bereken&apos; of druk op de spatiebalk om de resultaten te zien.&#13;&#13;&#13;  Eenheden:&#13;  ---------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  Menu Bestand:&#13;  -------------&#13;- Buigscharnier opslaan: Sla de afmetingen en het materiaal van het&#13;   buigscharnier op voor later gebruik.&#13;- Buigscharnier laden: Laad een eerder opgeslagen buigscharnier.&#13;- Configuratie opslaan bij afsluiten: Alle instellingen en het buigscharnier&#13;   worden opgeslagen wanneer u Orvalin afsluit.&#13;&#13;&#13;  Menu Bewerken:&#13;  --------------&#13;- Kopiëren naar klembord: Het buigscharnier en de berekende resultaten&#13;   worden naar het klembord gekopieerd, om ze bijvoorbeeld in een&#13;   document te plakken.&#13;&#13;&#13;  Menu Instellingen:&#13;  ------------------&#13;- Kies metrische (SI) of Engelse eenheden.&#13;- Kies uw voorkeurstaal.&#13;- Kies hoe vaak u op updates wilt controleren.&#13;&#13;&#13;  Materiaallijst:&#13;  ---------------&#13;- Klik op de knop &apos;Materiaal&apos; om de standaardlijst te wijzigen en/of uit te breiden.&#13;   In het venster dat dan opent staat een knop &apos;Tip&apos; met een korte uitleg&#13;   over de werking.</translation>
    </message>
</context>
</TS>
