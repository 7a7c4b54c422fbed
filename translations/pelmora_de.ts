<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BirthdayText</name>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>the order of a date&apos;s numbers, year first: the letters for year, month and day in the language (German jjjj-mm-tt), the &quot;-&quot; kept</extracomment>
        <translation>jjjj-mm-tt</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <extracomment>the order of a date&apos;s numbers, day first: the letters for day, month and year in the language (German tt.mm.jjjj), the &quot;.&quot; kept</extracomment>
        <translation>tt.mm.jjjj</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>the order of a date&apos;s numbers, month first: the letters for month, day and year in the language (German mm/tt/jjjj), the &quot;/&quot; kept</extracomment>
        <translation>mm/tt/jjjj</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The Day information of one day.</source>
        <translation>Die Tagesinformation eines Tages.</translation>
    </message>
    <message>
        <source>The Additional info of one month.</source>
        <translation>Die Zusatzinfo eines Monats.</translation>
    </message>
    <message>
        <source>The compatibility of two persons.</source>
        <translation>Die Übereinstimmung zweier Personen.</translation>
    </message>
    <message>
        <source>The best and worst days of a span of years.</source>
        <translation>Die besten und schlechtesten Tage eines Zeitraums von Jahren.</translation>
    </message>
    <message>
        <source>The crisis days of each cycle in a span of days.</source>
        <translation>Die Krisentage jedes Zyklus in einem Zeitraum von Tagen.</translation>
    </message>
    <message>
        <source>The search would end after the year 9999.</source>
        <translation>Die Suche würde nach dem Jahr 9999 enden.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <extracomment>%1 the option (&quot;--date&quot;), %2 the value given; YYYY-MM-DD is the form the option takes and stays as it is</extracomment>
        <translation>%1: „%2“ ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a month of the form YYYY-MM</source>
        <extracomment>%1 the option (&quot;--month&quot;), %2 the value given; YYYY-MM is the form the option takes and stays as it is</extracomment>
        <translation>%1: „%2“ ist kein Monat der Form YYYY-MM</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from %3 to %4</source>
        <extracomment>%1 the option (&quot;--years&quot;), %2 the value given, %3 and %4 the lowest and the highest number it takes</extracomment>
        <translation>%1: „%2“ ist keine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>Write the facts as JSON.</source>
        <extracomment>JSON, the form of the output, stays as it is</extracomment>
        <translation>Die Angaben als JSON ausgeben.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the value of --person and --with in the help, &quot;--person &lt;NAME&gt;&quot;; capitals, no blanks</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Der Befehl.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>The person (default: the first person shown).</source>
        <translation>Die Person (Vorgabe: die erste angezeigte Person).</translation>
    </message>
    <message>
        <source>The shape of the curves: standard or enhanced (default: as the window).</source>
        <extracomment>standard and enhanced are the values of --shape, typed as they are</extracomment>
        <translation>Die Kurvenform: standard oder enhanced (Vorgabe: wie im Fenster).</translation>
    </message>
    <message>
        <source>--shape: &apos;%1&apos; is neither standard nor enhanced</source>
        <extracomment>%1 the value given; standard and enhanced are the values --shape takes, typed as they are</extracomment>
        <translation>--shape: „%1“ ist weder standard noch enhanced</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 two options (&quot;--csv&quot;, &quot;--ics&quot;)</extracomment>
        <translation>%1 und %2 schließen einander aus</translation>
    </message>
    <message>
        <source>The day (default: today).</source>
        <translation>Der Tag (Vorgabe: heute).</translation>
    </message>
    <message>
        <source>The month (default: this month).</source>
        <translation>Der Monat (Vorgabe: der laufende Monat).</translation>
    </message>
    <message>
        <source>The first person.</source>
        <translation>Die erste Person.</translation>
    </message>
    <message>
        <source>The second person.</source>
        <translation>Die zweite Person.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 an option (&quot;--with&quot;)</extracomment>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>The first month (default: this month).</source>
        <translation>Der erste Monat (Vorgabe: der laufende Monat).</translation>
    </message>
    <message>
        <source>The span in years, 1 to 999 (default: as the search window).</source>
        <extracomment>N the value of --years, as the help shows it (&quot;--years &lt;N&gt;&quot;)</extracomment>
        <translation>Der Zeitraum in Jahren, 1 bis 999 (Vorgabe: wie im Suchfenster).</translation>
    </message>
    <message>
        <source>Best days: Average at least B percent, 51 to 99 (default: as the search window).</source>
        <extracomment>B the value of --best, as the help shows it (&quot;--best &lt;B&gt;&quot;): keep the letter</extracomment>
        <translation>Beste Tage: Durchschnitt mindestens B Prozent, 51 bis 99 (Vorgabe: wie im Suchfenster).</translation>
    </message>
    <message>
        <source>Worst days: Average at most W percent, 1 to 49 (default: as the search window).</source>
        <extracomment>W the value of --worst, as the help shows it (&quot;--worst &lt;W&gt;&quot;): keep the letter</extracomment>
        <translation>Schlechteste Tage: Durchschnitt höchstens W Prozent, 1 bis 49 (Vorgabe: wie im Suchfenster).</translation>
    </message>
    <message>
        <source>Write the found days as CSV.</source>
        <extracomment>CSV, the form of the output, stays as it is</extracomment>
        <translation>Die gefundenen Tage als CSV ausgeben.</translation>
    </message>
    <message>
        <source>Write the found days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Die gefundenen Tage als iCalendar ausgeben.</translation>
    </message>
    <message>
        <source>A person, may be given more than once (default: the first person shown).</source>
        <translation>Eine Person, darf mehrmals angegeben werden (Vorgabe: die erste angezeigte Person).</translation>
    </message>
    <message>
        <source>The first day (default: today).</source>
        <translation>Der erste Tag (Vorgabe: heute).</translation>
    </message>
    <message>
        <source>The span in days, 1 to 36600 (default: 30).</source>
        <translation>Der Zeitraum in Tagen, 1 bis 36600 (Vorgabe: 30).</translation>
    </message>
    <message>
        <source>The span in months, 1 to 1200.</source>
        <translation>Der Zeitraum in Monaten, 1 bis 1200.</translation>
    </message>
    <message>
        <source>Write the crisis days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Die Krisentage als iCalendar ausgeben.</translation>
    </message>
    <message>
        <source>the span would end after the year 9999</source>
        <translation>der Zeitraum würde nach dem Jahr 9999 enden</translation>
    </message>
    <message>
        <source>Pelmora shows biorhythms. Without arguments it opens its window; with a command
it writes the window&apos;s texts to standard output and reads its data only.</source>
        <extracomment>the start of pelmora --help; keep the line break where a line would grow longer than 80 characters</extracomment>
        <translation>Pelmora zeigt Biorhythmen. Ohne Argumente öffnet es sein Fenster; mit einem
Befehl schreibt es die Texte des Fensters in die Standardausgabe und ändert
seine Daten nicht.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>the heading of the list of commands in pelmora --help</extracomment>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>&apos;pelmora COMMAND --help&apos; describes the options of a command.
Exit status: 0 done, 1 data error, 2 usage error.</source>
        <extracomment>the end of pelmora --help; COMMAND stands for a command&apos;s name, pelmora and --help are typed as they are</extracomment>
        <translation>„pelmora BEFEHL --help“ beschreibt die Optionen eines Befehls.
Rückgabewert: 0 erledigt, 1 Datenfehler, 2 Aufruffehler.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Der auszuführende Befehl.</translation>
    </message>
    <message>
        <source>a command is missing; see pelmora --help</source>
        <extracomment>pelmora --help is typed as it is</extracomment>
        <translation>ein Befehl fehlt; siehe pelmora --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see pelmora --help</source>
        <extracomment>%1 the word given as the command; pelmora --help is typed as it is</extracomment>
        <translation>unbekannter Befehl „%1“; siehe pelmora --help</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 a path that names a file where a folder should be</extracomment>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 may not be written</source>
        <extracomment>%1 a folder&apos;s path</extracomment>
        <translation>%1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Pelmora cannot save its files in %1: %2.
Changes made now will not be kept.</source>
        <extracomment>%1 the data folder&apos;s path, %2 why (a sentence part such as &quot;/x is not a folder&quot;)</extracomment>
        <translation>Pelmora kann seine Dateien nicht in %1 speichern: %2.
Änderungen, die Sie jetzt vornehmen, werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>DataLock</name>
    <message>
        <source>Another program holds the data files in %1. Nothing was saved to %2; try again in a moment.</source>
        <extracomment>%1 the data folder&apos;s path, %2 the path of the file that was not saved</extracomment>
        <translation>Ein anderes Programm hält die Datendateien in %1 belegt. In %2 wurde nichts gespeichert; versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot read the data folder %1: %2</source>
        <extracomment>%1 the folder&apos;s path, %2 what is wrong with it</extracomment>
        <translation>der Datenordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no person is named &apos;%1&apos;</source>
        <extracomment>%1 the name given</extracomment>
        <translation>es gibt keine Person namens „%1“</translation>
    </message>
    <message>
        <source>no person is stored yet</source>
        <translation>es ist noch keine Person gespeichert</translation>
    </message>
    <message>
        <source>no person is shown; name one with --person</source>
        <extracomment>--person is typed as it is</extracomment>
        <translation>es wird keine Person angezeigt; geben Sie eine mit --person an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date: the date of birth of %2</source>
        <extracomment>%1 the stored date text, %2 the person&apos;s name</extracomment>
        <translation>„%1“ ist kein gültiges Datum: das Geburtsdatum von %2</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <extracomment>%1 the date text as typed or stored</extracomment>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the settings: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.ini)</extracomment>
        <translation>%1 ist Pelmoras Datei %2 mit den Einstellungen: Ein Export darf sie nicht ersetzen.
Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the persons: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.dat)</extracomment>
        <translation>%1 ist Pelmoras Datei %2 mit den Personen: Ein Export darf sie nicht ersetzen.
Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the lock of the data files: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (.pelmora.lock)</extracomment>
        <translation>%1 ist Pelmoras Datei %2 mit der Sperre der Datendateien: Ein Export darf sie nicht ersetzen.
Wählen Sie eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Person %1 already exists.</source>
        <extracomment>%1 the name of a person already stored</extracomment>
        <translation>Die Person %1 gibt es bereits.</translation>
    </message>
    <message>
        <source>Another row has the name %1.</source>
        <extracomment>%1 the name of the entry</extracomment>
        <translation>Eine andere Zeile hat den Namen %1.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Already there: update the birth date</source>
        <translation>Schon vorhanden: Geburtsdatum aktualisieren</translation>
    </message>
    <message>
        <source>Already there: skip</source>
        <translation>Schon vorhanden: überspringen</translation>
    </message>
    <message>
        <source>Left out: no birthday</source>
        <translation>Ausgelassen: kein Geburtstag</translation>
    </message>
    <message>
        <source>Left out: a birthday without a year</source>
        <translation>Ausgelassen: Geburtstag ohne Jahr</translation>
    </message>
    <message>
        <source>Left out: the date cannot be read</source>
        <translation>Ausgelassen: Datum nicht lesbar</translation>
    </message>
    <message>
        <source>Left out: no name</source>
        <translation>Ausgelassen: kein Name</translation>
    </message>
    <message>
        <source>Needs a change: longer than %1 characters</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>Änderung nötig: länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Needs a change: an earlier entry has this name</source>
        <translation>Änderung nötig: Ein früherer Eintrag hat diesen Namen</translation>
    </message>
    <message>
        <source>Needs a change: characters a name may not hold</source>
        <translation>Änderung nötig: Zeichen, die ein Name nicht enthalten darf</translation>
    </message>
</context>
<context>
    <name>PersonName</name>
    <message>
        <source>A name must have 1 to 20 characters, without &quot;[&quot;, &quot;]&quot;, line breaks or other control characters, and without blanks at its start or end.</source>
        <translation>Ein Name muss 1 bis 20 Zeichen haben, ohne „[“, „]“, Zeilenumbrüche oder andere Steuerzeichen und ohne Leerzeichen am Anfang oder Ende.</translation>
    </message>
</context>
<context>
    <name>PersonStore</name>
    <message>
        <source>The date of birth of %1 cannot be read; open Edit person to correct it.</source>
        <extracomment>%1 the person&apos;s name; Edit person is the menu item that opens the person editor</extracomment>
        <translation>Das Geburtsdatum von %1 kann nicht gelesen werden; öffnen Sie „Person bearbeiten“, um es zu korrigieren.</translation>
    </message>
    <message>
        <source>Another program renamed or deleted %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Ein anderes Programm hat %1 inzwischen umbenannt oder gelöscht; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program added %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Ein anderes Programm hat %1 inzwischen hinzugefügt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program renamed %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s former name, %2 the new one</extracomment>
        <translation>Ein anderes Programm hat %1 inzwischen in %2 umbenannt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program changed the date of birth of %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name, %2 the new date of birth as stored (dd.mm.yyyy)</extracomment>
        <translation>Ein anderes Programm hat das Geburtsdatum von %1 inzwischen auf %2 geändert; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program changed the test results or other entries of %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Ein anderes Programm hat inzwischen die Testergebnisse oder andere Angaben von %1 geändert; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Another program added persons in the meantime; nothing was imported.</source>
        <translation>Ein anderes Programm hat inzwischen Personen hinzugefügt; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Person %1 already exists</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Die Person %1 gibt es bereits</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>why a data file is not read: %1 the largest size it may have, in MiB</extracomment>
        <translation>größer als %1&#xa0;MiB</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be stored in %2: it holds a character or a blank that the file cannot keep in that place.</source>
        <extracomment>%1 the text refused (a name or a value), %2 the file&apos;s path</extracomment>
        <translation>„%1“ kann nicht in %2 gespeichert werden: Es enthält ein Zeichen oder ein Leerzeichen, das die Datei an dieser Stelle nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
Pelmora leaves this file as it is and cannot save changes to it.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read (the system&apos;s words, or &quot;not a regular file&quot;)</extracomment>
        <translation>%1 kann nicht gelesen werden: %2.
Pelmora lässt diese Datei unverändert und kann keine Änderungen darin speichern.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>why a data file is not read: it is a device, a FIFO or a socket</extracomment>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Crisis</source>
        <translation>Krise</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>January</source>
        <comment>in a date</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>in a date</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>in a date</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>in a date</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>in a date</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>in a date</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>in a date</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>in a date</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>in a date</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>in a date</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>in a date</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>in a date</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <extracomment>%1 the weekday, %2 the month as in a date, %3 the day in two digits, %4 the year, %5 the day without a leading zero</extracomment>
        <translation>%1, %5. %2 %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the month standing alone, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>a day in the search&apos;s lists: %1 the month as in a date, %2 the day in two digits, %3 the year, %4 the day without a leading zero</extracomment>
        <translation>%4. %1 %3</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>%1 the years, %2 the months, %3 the days, each with its word</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>pelmora: the running window has a dialog open; the file was not opened
</source>
        <translation>pelmora: im laufenden Fenster ist ein Dialog offen; die Datei wurde nicht geöffnet
</translation>
    </message>
</context>
</TS>
