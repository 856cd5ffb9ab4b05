<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Materiaallijst bewerken</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Materiaallijst bewerken</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Alle wijzigingen toepassen</translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take&#13;effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>Het materiaal is aan de lijst toegevoegd. Wijzigingen&#13;worden pas van kracht na een klik op Toepassen.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>Het materiaal is niet toegevoegd, het staat al in de lijst.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>Niets toegevoegd, alle velden moeten ingevuld zijn.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>De wijzigingen zijn doorgevoerd.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically&#13;and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.&#13;</source>
        <comment>kTiptextSI</comment>
        <translation>Voer metrische (SI) waarden in. Imperiale waarden worden automatisch berekend&#13;en kunnen daarna worden aangepast.&#13;&#13;Wijzigingen worden pas doorgevoerd na een klik&#13;op de knop Toepassen.&#13;</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated&#13;automatically and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Voer imperiale waarden in. Metrische (SI) waarden worden&#13;automatisch berekend en kunnen daarna worden aangepast.&#13;&#13;Wijzigingen worden pas doorgevoerd na een klik&#13;op de knop Toepassen.</translation>
    </message>
    <message>
        <source>This material is already present in the list or&#13;is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Dit materiaal staat al in de lijst of&#13;is niet gewijzigd. De lijst is niet bijgewerkt.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Standaardlijst</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>De huidige lijst wissen en de standaardmateriaallijst laden.</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Het nieuwe materiaal aan de lijst toevoegen.</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Het geselecteerde materiaal wijzigen met de nieuwe waarden.</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>De geselecteerde regel uit de lijst verwijderen.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>De hele lijst wissen.</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>De hele lijst leegmaken?</translation>
    </message>
    <message>
        <source>Replace the current list&#13;with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>De huidige lijst vervangen&#13;door de standaardlijst?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Selecteer eerst een materiaal in de lijst&#13;om het te verwijderen.</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>Alle wijzigingen toepassen?</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Naam,Code,Elasticiteitsmodulus [GPa],Maximale statische spanning [MPa],Elasticiteitsmodulus [ksi],Maximale statische spanning [psi],Verwijder deze regel niet!</translation>
    </message>
    <message>
        <source>Modified! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>Gewijzigd! Wijzigingen worden van kracht&#13;na een klik op Toepassen.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>Verwijderd! Wijzigingen worden van kracht&#13;na een klik op Toepassen.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Selecteer eerst een materiaal in de lijst&#13;om het te wijzigen.</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum&#13;stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>Niets toegevoegd of gewijzigd: elasticiteitsmodulus en maximale&#13;spanning moeten getallen van 0 of meer zijn.</translation>
    </message>
</context>
</TS>
