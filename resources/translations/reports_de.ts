<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RtfTextWindow</name>
    <message>
        <source>Save as document</source>
        <comment>kWindowTitle</comment>
        <translation>Als Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save it as a document (.doc, .odt or .rtf)</source>
        <comment>kSaveTooltip</comment>
        <translation>Als Dokument speichern (.doc, .odt oder .rtf)</translation>
    </message>
</context>
<context>
    <name>QuickHelp</name>
    <message>
        <source>   Short procedure:&#13;   -----------------&#13;1) Select a material from the list or enter the material properties&#13;    (Young&apos;s modulus and max. stress).&#13;2) Enter the dimensions of the flexure hinge and (optionally) the&#13;    deflection dZ.&#13;3) Click the &apos;Calculate&apos; button or the space bar to see the results.&#13;&#13;&#13;  Units:&#13;  ------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  File menu:&#13;  -----------&#13;- Save Flexure Hinge: Save the dimensions and material of the flexure&#13;   hinge for future use.&#13;- Load Flexure hinge: Load a previously saved flexure hinge.&#13;- Save configuration on exit: All settings and the flexure hinge&#13;   will be saved when exiting Orvalin.&#13;&#13;&#13;  Edit menu:&#13;  -----------&#13;- Copy to clipboard: The flexure hinge and the calculated results&#13;   are copied to the clipboard for subsequent pasting into a document,&#13;   for example.&#13;&#13;&#13;  Settings menu:&#13;  ---------------&#13;- Select Metric (SI) or Imperial units.&#13;- Select your preferred language.&#13;- Select how often you want to check for updates.&#13;&#13;&#13;  Material List:&#13;  -------------&#13;- Click on the &apos;Material&apos; button to modify and/or expand the default list.&#13;   In the window that opens is a &apos;Tip&apos; button with a brief explanation of&#13;   how it works.</source>
        <comment>kQuickHelpTxt</comment>
        <translation>   Kurzanleitung:&#13;   --------------&#13;1) Wählen Sie einen Werkstoff aus der Liste oder geben Sie die Werkstoffdaten ein&#13;    (Elastizitätsmodul und max. Spannung).&#13;2) Geben Sie die Maße des Festkörpergelenks und (wahlweise) die&#13;    Auslenkung dZ ein.&#13;3) Klicken Sie auf &apos;Berechnen&apos; oder drücken Sie die Leertaste, um die Ergebnisse zu sehen.&#13;&#13;&#13;  Einheiten:&#13;  ----------&#13;- 1 in = 25.4 mm&#13;- 1 Lbf = 4.4482216 N&#13;- 1 ksi = 6.894757 MPa&#13;&#13;&#13;  Menü Datei:&#13;  -----------&#13;- Festkörpergelenk speichern: Speichert die Maße und den Werkstoff des&#13;   Festkörpergelenks zur späteren Verwendung.&#13;- Festkörpergelenk laden: Lädt ein zuvor gespeichertes Festkörpergelenk.&#13;- Konfiguration beim Beenden speichern: Alle Einstellungen und das&#13;   Festkörpergelenk werden beim Beenden von Orvalin gespeichert.&#13;&#13;&#13;  Menü Bearbeiten:&#13;  ----------------&#13;- In die Zwischenablage kopieren: Das Festkörpergelenk und die berechneten&#13;   Ergebnisse werden in die Zwischenablage kopiert, um sie zum Beispiel&#13;   in ein Dokument einzufügen.&#13;&#13;&#13;  Menü Einstellungen:&#13;  -------------------&#13;- Wählen Sie metrische (SI) oder angloamerikanische Einheiten.&#13;- Wählen Sie Ihre bevorzugte Sprache.&#13;- Wählen Sie, wie oft nach Updates gesucht werden soll.&#13;&#13;&#13;  Werkstoffliste:&#13;  ---------------&#13;- Klicken Sie auf &apos;Material&apos;, um die Standardliste zu ändern und/oder zu erweitern.&#13;   Im Fenster, das sich dann öffnet, erklärt die Schaltfläche &apos;Tipp&apos; kurz,&#13;   wie es funktioniert.</translation>
    </message>
</context>
</TS>
