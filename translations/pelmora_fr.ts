<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BirthdayText</name>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>the order of a date&apos;s numbers, year first: the letters for year, month and day in the language (German jjjj-mm-tt), the &quot;-&quot; kept</extracomment>
        <translation>aaaa-mm-jj</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <extracomment>the order of a date&apos;s numbers, day first: the letters for day, month and year in the language (German tt.mm.jjjj), the &quot;.&quot; kept</extracomment>
        <translation>jj.mm.aaaa</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <extracomment>the order of a date&apos;s numbers, month first: the letters for month, day and year in the language (German mm/tt/jjjj), the &quot;/&quot; kept</extracomment>
        <translation>mm/jj/aaaa</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The Day information of one day.</source>
        <translation>Les informations du jour pour une date.</translation>
    </message>
    <message>
        <source>The Additional info of one month.</source>
        <translation>Les informations complémentaires d’un mois.</translation>
    </message>
    <message>
        <source>The compatibility of two persons.</source>
        <translation>La compatibilité de deux personnes.</translation>
    </message>
    <message>
        <source>The best and worst days of a span of years.</source>
        <translation>Les meilleurs et les pires jours sur un nombre d’années.</translation>
    </message>
    <message>
        <source>The crisis days of each cycle in a span of days.</source>
        <translation>Les jours critiques de chaque cycle sur un nombre de jours.</translation>
    </message>
    <message>
        <source>The search would end after the year 9999.</source>
        <translation>La recherche se terminerait après l’an 9999.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a date of the form YYYY-MM-DD</source>
        <extracomment>%1 the option (&quot;--date&quot;), %2 the value given; YYYY-MM-DD is the form the option takes and stays as it is</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas une date de la forme YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a month of the form YYYY-MM</source>
        <extracomment>%1 the option (&quot;--month&quot;), %2 the value given; YYYY-MM is the form the option takes and stays as it is</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un mois de la forme YYYY-MM</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number from %3 to %4</source>
        <extracomment>%1 the option (&quot;--years&quot;), %2 the value given, %3 and %4 the lowest and the highest number it takes</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>Write the facts as JSON.</source>
        <extracomment>JSON, the form of the output, stays as it is</extracomment>
        <translation>Écrire les informations en JSON.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the value of --person and --with in the help, &quot;--person &lt;NAME&gt;&quot;; capitals, no blanks</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>La commande.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 an argument that is no option</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The person (default: the first person shown).</source>
        <translation>La personne (par défaut&#xa0;: la première personne affichée).</translation>
    </message>
    <message>
        <source>The shape of the curves: standard or enhanced (default: as the window).</source>
        <extracomment>standard and enhanced are the values of --shape, typed as they are</extracomment>
        <translation>Le tracé des courbes&#xa0;: standard ou enhanced (par défaut&#xa0;: comme la fenêtre).</translation>
    </message>
    <message>
        <source>--shape: &apos;%1&apos; is neither standard nor enhanced</source>
        <extracomment>%1 the value given; standard and enhanced are the values --shape takes, typed as they are</extracomment>
        <translation>--shape&#xa0;: «&#xa0;%1&#xa0;» n’est ni standard ni enhanced</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <extracomment>%1 and %2 two options (&quot;--csv&quot;, &quot;--ics&quot;)</extracomment>
        <translation>%1 et %2 s’excluent mutuellement</translation>
    </message>
    <message>
        <source>The day (default: today).</source>
        <translation>Le jour (par défaut&#xa0;: aujourd’hui).</translation>
    </message>
    <message>
        <source>The month (default: this month).</source>
        <translation>Le mois (par défaut&#xa0;: le mois en cours).</translation>
    </message>
    <message>
        <source>The first person.</source>
        <translation>La première personne.</translation>
    </message>
    <message>
        <source>The second person.</source>
        <translation>La deuxième personne.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 an option (&quot;--with&quot;)</extracomment>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>The first month (default: this month).</source>
        <translation>Le premier mois (par défaut&#xa0;: le mois en cours).</translation>
    </message>
    <message>
        <source>The span in years, 1 to 999 (default: as the search window).</source>
        <extracomment>N the value of --years, as the help shows it (&quot;--years &lt;N&gt;&quot;)</extracomment>
        <translation>La durée en années, de 1 à 999 (par défaut&#xa0;: comme la fenêtre de recherche).</translation>
    </message>
    <message>
        <source>Best days: Average at least B percent, 51 to 99 (default: as the search window).</source>
        <extracomment>B the value of --best, as the help shows it (&quot;--best &lt;B&gt;&quot;): keep the letter</extracomment>
        <translation>Meilleurs jours&#xa0;: Moyenne d’au moins B pour cent, de 51 à 99 (par défaut&#xa0;: comme la fenêtre de recherche).</translation>
    </message>
    <message>
        <source>Worst days: Average at most W percent, 1 to 49 (default: as the search window).</source>
        <extracomment>W the value of --worst, as the help shows it (&quot;--worst &lt;W&gt;&quot;): keep the letter</extracomment>
        <translation>Pires jours&#xa0;: Moyenne d’au plus W pour cent, de 1 à 49 (par défaut&#xa0;: comme la fenêtre de recherche).</translation>
    </message>
    <message>
        <source>Write the found days as CSV.</source>
        <extracomment>CSV, the form of the output, stays as it is</extracomment>
        <translation>Écrire les jours trouvés en CSV.</translation>
    </message>
    <message>
        <source>Write the found days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Écrire les jours trouvés en iCalendar.</translation>
    </message>
    <message>
        <source>A person, may be given more than once (default: the first person shown).</source>
        <translation>Une personne&#xa0;; l’option peut être répétée (par défaut&#xa0;: la première personne affichée).</translation>
    </message>
    <message>
        <source>The first day (default: today).</source>
        <translation>Le premier jour (par défaut&#xa0;: aujourd’hui).</translation>
    </message>
    <message>
        <source>The span in days, 1 to 36600 (default: 30).</source>
        <translation>La durée en jours, de 1 à 36600 (par défaut&#xa0;: 30).</translation>
    </message>
    <message>
        <source>The span in months, 1 to 1200.</source>
        <translation>La durée en mois, de 1 à 1200.</translation>
    </message>
    <message>
        <source>Write the crisis days as iCalendar.</source>
        <extracomment>iCalendar, the form of the output, stays as it is</extracomment>
        <translation>Écrire les jours critiques en iCalendar.</translation>
    </message>
    <message>
        <source>the span would end after the year 9999</source>
        <translation>la période se terminerait après l’an 9999</translation>
    </message>
    <message>
        <source>Pelmora shows biorhythms. Without arguments it opens its window; with a command
it writes the window&apos;s texts to standard output and reads its data only.</source>
        <extracomment>the start of pelmora --help; keep the line break where a line would grow longer than 80 characters</extracomment>
        <translation>Pelmora affiche des biorythmes. Sans argument, il ouvre sa fenêtre&#xa0;; avec une
commande, il écrit les textes de la fenêtre sur la sortie standard et ne fait
que lire ses données.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <extracomment>the heading of the list of commands in pelmora --help</extracomment>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;pelmora COMMAND --help&apos; describes the options of a command.
Exit status: 0 done, 1 data error, 2 usage error.</source>
        <extracomment>the end of pelmora --help; COMMAND stands for a command&apos;s name, pelmora and --help are typed as they are</extracomment>
        <translation>«&#xa0;pelmora COMMANDE --help&#xa0;» décrit les options d’une commande.
Code de sortie&#xa0;: 0 terminé, 1 erreur de données, 2 erreur d’utilisation.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>La commande à exécuter.</translation>
    </message>
    <message>
        <source>a command is missing; see pelmora --help</source>
        <extracomment>pelmora --help is typed as it is</extracomment>
        <translation>il manque une commande&#xa0;; voir pelmora --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see pelmora --help</source>
        <extracomment>%1 the word given as the command; pelmora --help is typed as it is</extracomment>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir pelmora --help</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <extracomment>%1 a path that names a file where a folder should be</extracomment>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1 may not be written</source>
        <extracomment>%1 a folder&apos;s path</extracomment>
        <translation>%1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Pelmora cannot save its files in %1: %2.
Changes made now will not be kept.</source>
        <extracomment>%1 the data folder&apos;s path, %2 why (a sentence part such as &quot;/x is not a folder&quot;)</extracomment>
        <translation>Pelmora ne peut pas enregistrer ses fichiers dans %1&#xa0;: %2.
Les modifications faites maintenant ne seront pas conservées.</translation>
    </message>
</context>
<context>
    <name>DataLock</name>
    <message>
        <source>Another program holds the data files in %1. Nothing was saved to %2; try again in a moment.</source>
        <extracomment>%1 the data folder&apos;s path, %2 the path of the file that was not saved</extracomment>
        <translation>Un autre programme utilise les fichiers de données dans %1. Rien n’a été enregistré dans %2&#xa0;; réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>DataView</name>
    <message>
        <source>Unable to read %1: %2</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the data folder %1: %2</source>
        <extracomment>%1 the folder&apos;s path, %2 what is wrong with it</extracomment>
        <translation>impossible de lire le dossier de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no person is named &apos;%1&apos;</source>
        <extracomment>%1 the name given</extracomment>
        <translation>aucune personne ne s’appelle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no person is stored yet</source>
        <translation>aucune personne n’est encore enregistrée</translation>
    </message>
    <message>
        <source>no person is shown; name one with --person</source>
        <extracomment>--person is typed as it is</extracomment>
        <translation>aucune personne n’est affichée&#xa0;; nommez-en une avec --person</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date: the date of birth of %2</source>
        <extracomment>%1 the stored date text, %2 the person&apos;s name</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date valide&#xa0;: la date de naissance de la personne «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <extracomment>%1 the date text as typed or stored</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une date valide</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the settings: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.ini)</extracomment>
        <translation>%1 est le fichier %2 de Pelmora, qui contient les paramètres&#xa0;: une exportation ne peut pas le remplacer.
Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the persons: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (pelmora.dat)</extracomment>
        <translation>%1 est le fichier %2 de Pelmora, qui contient les personnes&#xa0;: une exportation ne peut pas le remplacer.
Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>%1 is Pelmora&apos;s file %2, which holds the lock of the data files: an export may not replace it.
Choose another file.</source>
        <extracomment>%1 the path chosen, %2 the file&apos;s name (.pelmora.lock)</extracomment>
        <translation>%1 est le fichier %2 de Pelmora, qui contient le verrou des fichiers de données&#xa0;: une exportation ne peut pas le remplacer.
Choisissez un autre fichier.</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>Person %1 already exists.</source>
        <extracomment>%1 the name of a person already stored</extracomment>
        <translation>La personne «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>Another row has the name %1.</source>
        <extracomment>%1 the name of the entry</extracomment>
        <translation>Une autre ligne porte le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutée</translation>
    </message>
    <message>
        <source>Already there: update the birth date</source>
        <translation>Déjà présente&#xa0;: mettre à jour la date de naissance</translation>
    </message>
    <message>
        <source>Already there: skip</source>
        <translation>Déjà présente&#xa0;: ignorer</translation>
    </message>
    <message>
        <source>Left out: no birthday</source>
        <translation>Ignorée&#xa0;: pas de date de naissance</translation>
    </message>
    <message>
        <source>Left out: a birthday without a year</source>
        <translation>Ignorée&#xa0;: date de naissance sans année</translation>
    </message>
    <message>
        <source>Left out: the date cannot be read</source>
        <translation>Ignorée&#xa0;: date illisible</translation>
    </message>
    <message>
        <source>Left out: no name</source>
        <translation>Ignorée&#xa0;: pas de nom</translation>
    </message>
    <message>
        <source>Needs a change: longer than %1 characters</source>
        <extracomment>%1 the most characters a name may have</extracomment>
        <translation>À modifier&#xa0;: plus de %1 caractères</translation>
    </message>
    <message>
        <source>Needs a change: an earlier entry has this name</source>
        <translation>À modifier&#xa0;: une entrée précédente porte ce nom</translation>
    </message>
    <message>
        <source>Needs a change: characters a name may not hold</source>
        <translation>À modifier&#xa0;: caractères interdits dans un nom</translation>
    </message>
</context>
<context>
    <name>PersonName</name>
    <message>
        <source>A name must have 1 to 20 characters, without &quot;[&quot;, &quot;]&quot;, line breaks or other control characters, and without blanks at its start or end.</source>
        <translation>Un nom doit compter de 1 à 20 caractères, sans «&#xa0;[&#xa0;» ni «&#xa0;]&#xa0;», sans saut de ligne ni autre caractère de contrôle, et sans espace au début ni à la fin.</translation>
    </message>
</context>
<context>
    <name>PersonStore</name>
    <message>
        <source>The date of birth of %1 cannot be read; open Edit person to correct it.</source>
        <extracomment>%1 the person&apos;s name; Edit person is the menu item that opens the person editor</extracomment>
        <translation>La date de naissance de la personne «&#xa0;%1&#xa0;» est illisible&#xa0;; ouvrez «&#xa0;Modifier la personne&#xa0;» pour la corriger.</translation>
    </message>
    <message>
        <source>Another program renamed or deleted %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Entre-temps, un autre programme a renommé ou supprimé la personne «&#xa0;%1&#xa0;»&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Another program added %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Entre-temps, un autre programme a ajouté la personne «&#xa0;%1&#xa0;»&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Another program renamed %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s former name, %2 the new one</extracomment>
        <translation>Entre-temps, un autre programme a renommé la personne «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Another program changed the date of birth of %1 to %2 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name, %2 the new date of birth as stored (dd.mm.yyyy)</extracomment>
        <translation>Entre-temps, un autre programme a changé la date de naissance de la personne «&#xa0;%1&#xa0;» en %2&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Another program changed the test results or other entries of %1 in the meantime; nothing was changed.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Entre-temps, un autre programme a modifié les résultats du test ou d’autres données de la personne «&#xa0;%1&#xa0;»&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Another program added persons in the meantime; nothing was imported.</source>
        <translation>Entre-temps, un autre programme a ajouté des personnes&#xa0;; rien n’a été importé.</translation>
    </message>
    <message>
        <source>Person %1 already exists</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>La personne «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>why a data file is not read: %1 the largest size it may have, in MiB</extracomment>
        <translation>taille supérieure à %1 Mio</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be stored in %2: it holds a character or a blank that the file cannot keep in that place.</source>
        <extracomment>%1 the text refused (a name or a value), %2 the file&apos;s path</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré dans %2&#xa0;: le texte contient un caractère ou un espace que le fichier ne peut pas garder à cet endroit.</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.
Pelmora leaves this file as it is and cannot save changes to it.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read (the system&apos;s words, or &quot;not a regular file&quot;)</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2.
Pelmora laisse ce fichier tel quel et ne peut pas y enregistrer de modifications.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>why a data file is not read: it is a device, a FIFO or a socket</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>ShownWords</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négative</translation>
    </message>
    <message>
        <source>Crisis</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>January</source>
        <comment>in a date</comment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>in a date</comment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>in a date</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>in a date</comment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>in a date</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>in a date</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>in a date</comment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>in a date</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>in a date</comment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>in a date</comment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>in a date</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>in a date</comment>
        <translation>décembre</translation>
    </message>
    <message>
        <source>%1, %2 %3, %4</source>
        <extracomment>%1 the weekday, %2 the month as in a date, %3 the day in two digits, %4 the year, %5 the day without a leading zero</extracomment>
        <translation>%1 %5 %2 %4</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 the month standing alone, %2 the year</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>a day in the search&apos;s lists: %1 the month as in a date, %2 the day in two digits, %3 the year, %4 the day without a leading zero</extracomment>
        <translation>%4 %1 %3</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>%1 the years, %2 the months, %3 the days, each with its word</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowMain</name>
    <message>
        <source>pelmora: the running window has a dialog open; the file was not opened
</source>
        <translation>pelmora: la fenêtre déjà ouverte affiche une boîte de dialogue&#xa0;; le fichier n’a pas été ouvert
</translation>
    </message>
</context>
</TS>
