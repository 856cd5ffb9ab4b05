<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EditMaterial</name>
    <message>
        <source>Edit Material List</source>
        <comment>kEditMatList</comment>
        <translation>Editar la lista de materiales</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>kAdd</comment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>kChange</comment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>kRemove</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>kApply</comment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Edit Material List</source>
        <comment>kWindowTitle</comment>
        <translation>Editar la lista de materiales</translation>
    </message>
    <message>
        <source>Apply all changes</source>
        <comment>kTooltipApply</comment>
        <translation>Aplicar todos los cambios</translation>
    </message>
    <message>
        <source>Material is added to the list. Changes take&#13;effect after clicking the Apply button.</source>
        <comment>kMatAddedToListbox</comment>
        <translation>El material se ha añadido a la lista. Los cambios&#13;surten efecto al pulsar el botón Aplicar.</translation>
    </message>
    <message>
        <source>The material is not added, it is already present in the list.</source>
        <comment>kLineExists</comment>
        <translation>El material no se ha añadido, ya está en la lista.</translation>
    </message>
    <message>
        <source>Nothing added, all fields must be filled.</source>
        <comment>kNotEnoughInput</comment>
        <translation>No se ha añadido nada, hay que rellenar todos los campos.</translation>
    </message>
    <message>
        <source>The changes were made.</source>
        <comment>kChangesWereApplied</comment>
        <translation>Los cambios se han aplicado.</translation>
    </message>
    <message>
        <source>Tip</source>
        <comment>kTip</comment>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Enter metric (SI) values. Imperial values are calculated automatically&#13;and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.&#13;</source>
        <comment>kTiptextSI</comment>
        <translation>Introduzca valores métricos (SI). Los valores imperiales se calculan automáticamente&#13;y pueden modificarse después.&#13;&#13;Los cambios solo se aplican al pulsar&#13;el botón Aplicar.&#13;</translation>
    </message>
    <message>
        <source>Enter Imperial values. Metric (SI) values are calculated&#13;automatically and can be modified afterwards.&#13;&#13;Changes are implemented only after clicking&#13;the Apply button.</source>
        <comment>kTiptextImp</comment>
        <translation>Introduzca valores imperiales. Los valores métricos (SI) se calculan&#13;automáticamente y pueden modificarse después.&#13;&#13;Los cambios solo se aplican al pulsar&#13;el botón Aplicar.</translation>
    </message>
    <message>
        <source>This material is already present in the list or&#13;is not modified. The list is not updated.</source>
        <comment>kNoChangesMade</comment>
        <translation>Este material ya está en la lista o&#13;no se ha modificado. La lista no se actualiza.</translation>
    </message>
    <message>
        <source>Clear List</source>
        <comment>kClearWholeList</comment>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Default List</source>
        <comment>kLoadDefaultList</comment>
        <translation>Lista predeterminada</translation>
    </message>
    <message>
        <source>Clear the current list and load the default material list.</source>
        <comment>kDefaultListTooltip</comment>
        <translation>Vaciar la lista actual y cargar la lista de materiales predeterminada.</translation>
    </message>
    <message>
        <source>Add the new material to the list.</source>
        <comment>kAddTooltip</comment>
        <translation>Añadir el nuevo material a la lista.</translation>
    </message>
    <message>
        <source>Change the selected material with the updated values.</source>
        <comment>kChangeTooltip</comment>
        <translation>Cambiar el material seleccionado con los nuevos valores.</translation>
    </message>
    <message>
        <source>Remove the selected line from the list.</source>
        <comment>kRemoveTooltip</comment>
        <translation>Eliminar la línea seleccionada de la lista.</translation>
    </message>
    <message>
        <source>Clear the whole list.</source>
        <comment>kClearListTooltip</comment>
        <translation>Vaciar toda la lista.</translation>
    </message>
    <message>
        <source>Empty the whole list?</source>
        <comment>kEmptyTheList</comment>
        <translation>¿Vaciar toda la lista?</translation>
    </message>
    <message>
        <source>Replace the current list&#13;with the default one?</source>
        <comment>kDefaultList</comment>
        <translation>¿Sustituir la lista actual&#13;por la predeterminada?</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be removed.</source>
        <comment>kNothingSelected</comment>
        <translation>Seleccione primero un material de la lista&#13;para poder eliminarlo.</translation>
    </message>
    <message>
        <source>Apply all changes?</source>
        <comment>kApplyAllChanges</comment>
        <translation>¿Aplicar todos los cambios?</translation>
    </message>
    <message>
        <source>Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!</source>
        <comment>kFirstMaterialLine</comment>
        <translation>Nombre,Código,Módulo de Young [GPa],Tensión estática máxima [MPa],Módulo de Young [ksi],Tensión estática máxima [psi],¡No elimine esta línea!</translation>
    </message>
    <message>
        <source>Modified! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kChangesWereMade</comment>
        <translation>¡Modificado! Los cambios surten efecto&#13;al pulsar el botón Aplicar.</translation>
    </message>
    <message>
        <source>Removed! Changes take effect&#13;after clicking the Apply button.</source>
        <comment>kMatRemoved</comment>
        <translation>¡Eliminado! Los cambios surten efecto&#13;al pulsar el botón Aplicar.</translation>
    </message>
    <message>
        <source>Selection of a material in the list is&#13;required before it can be changed.</source>
        <comment>kNothingSelectedToChange</comment>
        <translation>Seleccione primero un material de la lista&#13;para poder cambiarlo.</translation>
    </message>
    <message>
        <source>Nothing added or changed: Young&apos;s modulus and maximum&#13;stress must be numbers of 0 or more.</source>
        <comment>kNumbersRequired</comment>
        <translation>No se ha añadido ni cambiado nada: el módulo de Young y la tensión&#13;máxima deben ser números iguales o mayores que 0.</translation>
    </message>
</context>
</TS>
