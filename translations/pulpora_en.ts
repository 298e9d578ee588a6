<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CollectionCheck</name>
    <message numerus="yes">
        <location filename="../data/collection/CollectionCheck.cpp" line="+201"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>Reading %1: %2 of %n rows<byte value="xd"/></source>
        <translation type="vanished">
            <numerusform>Reading %1: %2 of %n row<byte value="xd"/></numerusform>
            <numerusform>Reading %1: %2 of %n rows<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/CommandLine.cpp" line="+167"/>
        <source>Exported %n comics to %1.</source>
        <translation>
            <numerusform>Exported %n comic to %1.</numerusform>
            <numerusform>Exported %n comics to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CopyNames</name>
    <message numerus="yes">
        <location filename="../data/collection/CopyNames.cpp" line="+61"/>
        <source>%n copies</source>
        <translation>
            <numerusform>%n copy</numerusform>
            <numerusform>%n copies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanRun</name>
    <message numerus="yes">
        <location filename="../data/scan/ScanRun.cpp" line="+121"/>
        <source>you have %n copies</source>
        <translation>
            <numerusform>you have %n copy</numerusform>
            <numerusform>you have %n copies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message numerus="yes">
        <location filename="../transfer/TransferCommands.cpp" line="+94"/>
        <source>%n comics written...</source>
        <translation>
            <numerusform>%n comic written...</numerusform>
            <numerusform>%n comics written...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n comics</source>
        <translation>
            <numerusform>%n comic</numerusform>
            <numerusform>%n comics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+75"/>
        <source>%n aliases</source>
        <translation>
            <numerusform>%n alias</numerusform>
            <numerusform>%n aliases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::CollectionListFrm</name>
    <message numerus="yes">
        <location filename="../overview/CollectionListFrm.cpp" line="+399"/>
        <source>%Ln issues</source>
        <translation>
            <numerusform>%Ln issue</numerusform>
            <numerusform>%Ln issues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln comics</source>
        <translation>
            <numerusform>%Ln comic</numerusform>
            <numerusform>%Ln comics</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::GcdCommands</name>
    <message numerus="yes">
        <location filename="../main_window/GcdCommands.cpp" line="+166"/>
        <source>Added %n issues to the want list.</source>
        <translation>
            <numerusform>Added %n issue to the want list.</numerusform>
            <numerusform>Added %n issues to the want list.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::HistoryCommands</name>
    <message numerus="yes">
        <location filename="../main_window/HistoryCommands.cpp" line="+41"/>
        <source>Import of %Ln aliases</source>
        <translation>
            <numerusform>Import of %Ln alias</numerusform>
            <numerusform>Import of %Ln aliases</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Import of %Ln comics</source>
        <translation>
            <numerusform>Import of %Ln comic</numerusform>
            <numerusform>Import of %Ln comics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+46"/>
        <source>Take back the import of %Ln comics?</source>
        <translation>
            <numerusform>Take back the import of %Ln comic?</numerusform>
            <numerusform>Take back the import of %Ln comics?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Bring back the import of %Ln comics?</source>
        <translation>
            <numerusform>Bring back the import of %Ln comic?</numerusform>
            <numerusform>Bring back the import of %Ln comics?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::LookUpFrm</name>
    <message numerus="yes">
        <location filename="../lookup/LookUpFrm.cpp" line="+102"/>
        <source>%n issues found.</source>
        <translation>
            <numerusform>%n issue found.</numerusform>
            <numerusform>%n issues found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::ResultsFrm</name>
    <message numerus="yes">
        <location filename="../search/ResultsFrm.cpp" line="+97"/>
        <source>%Ln comics whose %1 matches &quot;%2&quot;</source>
        <translation>
            <numerusform>%Ln comic whose %1 matches &quot;%2&quot;</numerusform>
            <numerusform>%Ln comics whose %1 matches &quot;%2&quot;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::ScanFrm</name>
    <message numerus="yes">
        <location filename="../scan/ScanFrm.cpp" line="+113"/>
        <source>%n comics added in this run.</source>
        <translation>
            <numerusform>%n comic added in this run.</numerusform>
            <numerusform>%n comics added in this run.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::SeriesFrm</name>
    <message numerus="yes">
        <location filename="../lookup/SeriesFrm.cpp" line="+53"/>
        <source>%1 of %n issues owned; %2 missing. Variants are listed under their issue and not counted.</source>
        <translation>
            <numerusform>%1 of %n issue owned; %2 missing. Variants are listed under their issue and not counted.</numerusform>
            <numerusform>%1 of %n issues owned; %2 missing. Variants are listed under their issue and not counted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::UpkeepCommands</name>
    <message numerus="yes">
        <location filename="../main_window/UpkeepCommands.cpp" line="+52"/>
        <source>%Ln comics of this collection keep their issue as printed in their Notes</source>
        <translation>
            <numerusform>One comic of this collection keeps its issue as printed in its Notes</numerusform>
            <numerusform>%Ln comics of this collection keep their issue as printed in their Notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>Moved the issues of %Ln comics from their Notes.</source>
        <translation>
            <numerusform>Moved the issue of %Ln comic from its Notes.</numerusform>
            <numerusform>Moved the issues of %Ln comics from their Notes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pulpora::WantListCommands</name>
    <message numerus="yes">
        <location filename="../main_window/WantListCommands.cpp" line="+75"/>
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The comics added fill %n entries of your want list:

%1

Mark them found?</source>
        <translation>
            <numerusform>The comics added fill %n entry of your want list:

%1

Mark them found?</numerusform>
            <numerusform>The comics added fill %n entries of your want list:

%1

Mark them found?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Marked found on the want list: %n entries.</source>
        <translation>
            <numerusform>Marked found on the want list: %n entry.</numerusform>
            <numerusform>Marked found on the want list: %n entries.</numerusform>
        </translation>
    </message>
</context>
</TS>
