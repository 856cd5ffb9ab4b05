<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>Material properties</source>
        <comment>kGrpMat</comment>
        <translation>Propiedades del material</translation>
    </message>
    <message>
        <source>Young&apos;s Modulus</source>
        <comment>kYoungsMod</comment>
        <translation>Módulo de Young</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>kName</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>kCode</comment>
        <translation>Código</translation>
    </message>
    <message>
        <source>Max. Stress</source>
        <comment>kMaxStress</comment>
        <translation>Tensión máx.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>kClose</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Young&apos;s M.</source>
        <comment>kYoungs</comment>
        <translation>Módulo E</translation>
    </message>
    <message>
        <source>Yield S.</source>
        <comment>kYield</comment>
        <translation>Lím. elást.</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <comment>kGerman</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <comment>kFrench</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>English</source>
        <comment>kEnglish</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <comment>kDutch</comment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Imperial Units</source>
        <comment>kImperialUnits</comment>
        <translation>Unidades imperiales</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>kFileQuit</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>kEdit</comment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Save Configuration at Exit</source>
        <comment>kSaveConfigAtExit</comment>
        <translation>Guardar la configuración al salir</translation>
    </message>
    <message>
        <source>SI Units</source>
        <comment>kSIUnits</comment>
        <translation>Unidades SI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Material</source>
        <comment>kMaterial</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>kGrpDims</comment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <comment>kQuickHelp</comment>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>Results</source>
        <comment>kResults</comment>
        <translation>Resultados</translation>
    </message>
</context>
</TS>
