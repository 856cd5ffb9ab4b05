<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Materialliste bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Materialliste bearbeiten</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Alle Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take&#13;effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>Das Material wurde der Liste hinzugefügt. Änderungen&#13;werden erst nach einem Klick auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>Das Material wurde nicht hinzugefügt, es steht bereits in der Liste.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>Nichts hinzugefügt, alle Felder müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>Die Änderungen wurden übernommen.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically&#13;and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.&#13;</source>
        <comment>kTiptextSI</comment>
        <translation>Geben Sie metrische (SI) Werte ein. Imperiale Werte werden automatisch berechnet&#13;und können anschließend geändert werden.&#13;&#13;Änderungen werden erst nach einem Klick&#13;auf Übernehmen wirksam.&#13;</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated&#13;automatically and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Geben Sie imperiale Werte ein. Metrische (SI) Werte werden&#13;automatisch berechnet und können anschließend geändert werden.&#13;&#13;Änderungen werden erst nach einem Klick&#13;auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>This material is already present in the list or&#13;is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Dieses Material steht bereits in der Liste oder&#13;wurde nicht geändert. Die Liste bleibt unverändert.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Standardliste</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>Die aktuelle Liste leeren und die Standard-Materialliste laden.</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Das neue Material der Liste hinzufügen.</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Das ausgewählte Material mit den neuen Werten ändern.</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>Die ausgewählte Zeile aus der Liste entfernen.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>Die ganze Liste leeren.</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>Die ganze Liste leeren?</translation>
    </message>
    <message>
        <source>Replace the current list&#13;with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>Die aktuelle Liste durch&#13;die Standardliste ersetzen?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Wählen Sie zuerst ein Material in der Liste aus,&#13;um es zu entfernen.</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>Alle Änderungen übernehmen?</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Name,Code,Elastizitätsmodul [GPa],Maximale statische Spannung [MPa],Elastizitätsmodul [ksi],Maximale statische Spannung [psi],Diese Zeile nicht entfernen!</translation>
    </message>
    <message>
        <source>Modified! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>Geändert! Änderungen werden nach einem&#13;Klick auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>Entfernt! Änderungen werden nach einem&#13;Klick auf Übernehmen wirksam.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Wählen Sie zuerst ein Material in der Liste aus,&#13;um es zu ändern.</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum&#13;stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>Nichts hinzugefügt oder geändert: Elastizitätsmodul und maximale&#13;Spannung müssen Zahlen von 0 oder mehr sein.</translation>
    </message>
</context>
</TS>
