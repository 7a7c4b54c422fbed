<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>for Linux</source>
        <translation>pour Linux</translation>
    </message>
    <message>
        <source>for FreeBSD</source>
        <translation>pour FreeBSD</translation>
    </message>
    <message>
        <source>for macOS</source>
        <translation>pour macOS</translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation>pour Windows</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>%1 the name of the operating system&apos;s kernel</extracomment>
        <translation>pour %1</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>À propos de Pelmora</translation>
    </message>
    <message>
        <source>Professional analyzing biorhythms program </source>
        <translation>Programme professionnel d’analyse des biorythmes </translation>
    </message>
</context>
<context>
    <name>AdditionalInfoText</name>
    <message>
        <source>Additional info - %1</source>
        <extracomment>the caption of the area, %1 the displayed month and year</extracomment>
        <translation>Infos complémentaires – %1</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Compatibilité entre %1 et %2</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Meilleur jour</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Bons jours</translation>
    </message>
    <message>
        <source>Worst day</source>
        <translation>Pire jour</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Mauvais jours</translation>
    </message>
    <message>
        <source>Percents</source>
        <extracomment>a column head of the compatibility table: how closely the cycles run together</extracomment>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Differences</source>
        <extracomment>a column head of the compatibility table: how many days the cycles are apart</extracomment>
        <translation>Écarts</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>the days two persons&apos; cycles are apart (English keeps &quot;days&quot; for every number)</extracomment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Balance of biorhythms for the current month is:</source>
        <translation>Équilibre des biorythmes pour le mois en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Positive phase</source>
        <extracomment>a column head of the month balance: the share of the month in the positive phase</extracomment>
        <translation>Phase positive</translation>
    </message>
    <message>
        <source>Negative phase</source>
        <extracomment>a column head of the month balance: the share of the month in the negative phase</extracomment>
        <translation>Phase négative</translation>
    </message>
    <message>
        <source>Additional info - persons compatibility</source>
        <translation>Infos complémentaires – compatibilité des personnes</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>a day of the displayed month in a list: %1 the weekday, %2 the day in two digits, %3 the day without a leading zero</extracomment>
        <translation>%1 %3</translation>
    </message>
</context>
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
    <name>ColourText</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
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
    <name>CrisisCalendar</name>
    <message>
        <source>Physical crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crise physique pour %1</translation>
    </message>
    <message>
        <source>Emotional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crise émotionnelle pour %1</translation>
    </message>
    <message>
        <source>Intellectual crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crise intellectuelle pour %1</translation>
    </message>
    <message>
        <source>Intuitional crisis for %1</source>
        <extracomment>a crisis day in a list or a calendar, %1 the person&apos;s name</extracomment>
        <translation>Crise intuitive pour %1</translation>
    </message>
</context>
<context>
    <name>CrisisReminders</name>
    <message>
        <source>Crisis day for %1</source>
        <extracomment>the title of a reminder, %1 the person&apos;s name</extracomment>
        <translation>Jour critique pour %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the end of a list of cycles: %1 the cycles but the last (separated by &quot;, &quot;), %2 the last one</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 are in crisis tomorrow</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>%1 sont en phase critique demain</translation>
    </message>
    <message>
        <source>%1 are in crisis today</source>
        <extracomment>%1 two or more cycles (&quot;Physical and Emotional&quot;)</extracomment>
        <translation>%1 sont en phase critique aujourd’hui</translation>
    </message>
    <message>
        <source>%1 is in crisis tomorrow</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>%1 est en phase critique demain</translation>
    </message>
    <message>
        <source>%1 is in crisis today</source>
        <extracomment>%1 one cycle (&quot;Physical&quot;)</extracomment>
        <translation>%1 est en phase critique aujourd’hui</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a cycle&apos;s phase today in the tray tip: %1 the cycle, %2 its phase</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Pelmora - %1: %2</source>
        <extracomment>the tray tip: %1 the person&apos;s name, %2 the phases of the cycles today</extracomment>
        <translation>Pelmora – %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a reminder no notification could show, in the tray tip: %1 its title, %2 its text</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CurveOptionsDialog</name>
    <message>
        <source>Average line</source>
        <translation>Courbe moyenne</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Couleur et épaisseur des courbes</translation>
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
    <name>DayInfoText</name>
    <message>
        <source>Person %1 was not born yet.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>La personne «&#xa0;%1&#xa0;» n’est pas encore née.</translation>
    </message>
    <message>
        <source>The real life begins in %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the time until birth in years, months and days, %2 .. %5 the same in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>La vie commence dans %1 (soit %2 ou %3 ou %4 ou %5)</translation>
    </message>
    <message>
        <source>Age: %1 (or %2 or %3 or %4 or %5)</source>
        <extracomment>%1 the age in years, months and days, %2 .. %5 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Âge&#xa0;: %1 (soit %2 ou %3 ou %4 ou %5)</translation>
    </message>
    <message>
        <source>Percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Pourcentages pour %1 et %2</translation>
    </message>
    <message>
        <source>Phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Phases pour %1 et %2</translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Show the day</source>
        <translation>Afficher le jour</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Pelmora met an unexpected error and did not finish what it was doing.</source>
        <translation>Pelmora a rencontré une erreur inattendue et n’a pas terminé ce qu’il faisait.</translation>
    </message>
    <message>
        <source>There was not enough memory to finish what Pelmora was doing.</source>
        <translation>La mémoire a manqué pour terminer ce que faisait Pelmora.</translation>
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
    <name>HelpLauncher</name>
    <message>
        <source>Help file not found</source>
        <translation>Fichier d’aide introuvable</translation>
    </message>
    <message>
        <source>Looked for:
%1</source>
        <extracomment>Below &quot;Help file not found&quot;. %1 the paths of the help index, one a line</extracomment>
        <translation>Emplacements cherchés&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ImportPersonsDialog</name>
    <message numerus="yes">
        <source>%n entry</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n needs a change</source>
        <translation>
            <numerusform>%n à modifier</numerusform>
            <numerusform>%n à modifier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n need a change</source>
        <translation>
            <numerusform>%n à modifier</numerusform>
            <numerusform>%n à modifier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new person</source>
        <translation>
            <numerusform>%n nouvelle personne</numerusform>
            <numerusform>%n nouvelles personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new persons</source>
        <translation>
            <numerusform>%n nouvelle personne</numerusform>
            <numerusform>%n nouvelles personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n person</source>
        <translation>
            <numerusform>%n personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons</source>
        <translation>
            <numerusform>%n personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the address book ...</source>
        <translation>Lecture du carnet d’adresses…</translation>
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
    <name>PeriodText</name>
    <message>
        <source>Day info - %1</source>
        <extracomment>the caption of the Day information, %1 the selected day with its weekday</extracomment>
        <translation>Infos du jour – %1</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <extracomment>%1 today&apos;s date with its weekday</extracomment>
        <translation>Aujourd’hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, selected day %2</source>
        <extracomment>what a screen reader says of the chart: %1 the displayed month and year, %2 the selected day with its weekday</extracomment>
        <translation>%1, jour choisi&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PersonEditor</name>
    <message>
        <source>Person %1 already exists. Please, choose another name.</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>La personne «&#xa0;%1&#xa0;» existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Please, choose another name</source>
        <translation>Veuillez choisir un autre nom</translation>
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
        <source>Person %1 already exists</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>La personne «&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap (*.bmp)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.bmp)&quot;</extracomment>
        <translation>Image bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.png)&quot;</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Save biorhythms as picture</source>
        <translation>Enregistrer les biorythmes comme image</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>Export as PDF</source>
        <extracomment>the title of the save dialog of the printed page as a PDF file</extracomment>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>a kind of file in the save dialog; keep &quot;(*.pdf)&quot;</extracomment>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintTexts</name>
    <message>
        <source>%1 (born on %2)</source>
        <extracomment>a person on the printed page: %1 the name, %2 the date of birth</extracomment>
        <translation>%1 (naissance&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>two persons&apos; names, %1 the first, %2 the second</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <extracomment>%1 the age in years, months and days</extracomment>
        <translation>Âge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lived: %1 or %2 or %3 or %4.</source>
        <extracomment>%1 .. %4 the time lived in days, hours, minutes and seconds, each with its word</extracomment>
        <translation>Vécu&#xa0;: %1 ou %2 ou %3 ou %4.</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Pourcentages des biorythmes pour %1 et %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Pourcentages des biorythmes pour %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Phases des biorythmes pour %1 et %2</translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Phases des biorythmes pour %1</translation>
    </message>
    <message>
        <source>Biorhythms&apos; percents for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Pourcentages des biorythmes pour </translation>
    </message>
    <message>
        <source>Biorhythms&apos; phases for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Phases des biorythmes pour </translation>
    </message>
    <message>
        <source>Printed at %1  %2</source>
        <extracomment>the page&apos;s right header: %1 the date of printing, %2 the time (hh:mm)</extracomment>
        <translation>Imprimé le %1 à %2</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>the persons line&apos;s first line when it takes more: %1 the first person and the date of birth</extracomment>
        <translation>pour %1</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>the persons line&apos;s middle line when it takes three: the second person follows</extracomment>
        <translation>et</translation>
    </message>
    <message>
        <source>for %1 and %2</source>
        <extracomment>the persons line under the titles: %1 and %2 each a person and the date of birth</extracomment>
        <translation>pour %1 et %2</translation>
    </message>
    <message>
        <source>Personal biorhythms in Standard mode</source>
        <translation>Biorythmes personnels en mode Standard</translation>
    </message>
    <message>
        <source>Personal biorhythms in Enhanced mode</source>
        <translation>Biorythmes personnels en mode Amélioré</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Standard mode</source>
        <translation>Compatibilité des biorythmes en mode Standard</translation>
    </message>
    <message>
        <source>Biorhythms Compatibility in Enhanced mode</source>
        <translation>Compatibilité des biorythmes en mode Amélioré</translation>
    </message>
    <message>
        <source>Compatibility for %1 and %2</source>
        <extracomment>%1 and %2 the two persons&apos; names</extracomment>
        <translation>Compatibilité entre %1 et %2</translation>
    </message>
    <message>
        <source>Compatibility for </source>
        <extracomment>the title&apos;s first line when it takes two: the names follow on the next line</extracomment>
        <translation>Compatibilité entre </translation>
    </message>
    <message>
        <source>%1: %2 - 100%;</source>
        <extracomment>a cycle&apos;s good days in the gradation note: %1 the cycle, %2 the lower bound in percent</extracomment>
        <translation>%1&#xa0;: %2 – 100&#xa0;%&#xa0;;</translation>
    </message>
    <message>
        <source>%1: 0 - %2%;</source>
        <extracomment>a cycle&apos;s bad days in the gradation note: %1 the cycle, %2 the upper bound in percent</extracomment>
        <translation>%1&#xa0;: 0 – %2&#xa0;%&#xa0;;</translation>
    </message>
    <message>
        <source>Following gradation was used to calculate the good and bad days:</source>
        <translation>Seuils utilisés pour les bons et mauvais jours&#xa0;:</translation>
    </message>
    <message>
        <source>Good days: %1</source>
        <extracomment>%1 the good days&apos; bounds of every cycle</extracomment>
        <translation>Bons jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bad days: %1</source>
        <extracomment>%1 the bad days&apos; bounds of every cycle</extracomment>
        <translation>Mauvais jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Good days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of good days does not fit the printed page</extracomment>
        <translation>La liste des bons jours de la composante %1 est trop longue pour une seule page.</translation>
    </message>
    <message>
        <source>Good days list was truncated due for valid printing.</source>
        <translation>Elle a été raccourcie pour que l’impression reste lisible.</translation>
    </message>
    <message>
        <source>Bad days amount for %1 component is too big for single page.</source>
        <extracomment>%1 the cycle whose list of bad days does not fit the printed page</extracomment>
        <translation>La liste des mauvais jours de la composante %1 est trop longue pour une seule page.</translation>
    </message>
    <message>
        <source>Bad days list was truncated due for valid printing.</source>
        <translation>Elle a été raccourcie pour que l’impression reste lisible.</translation>
    </message>
    <message>
        <source>Please check the good and bad days gradation and correct respective values for the days list reduction or uncheck the &quot;Print additional info&quot; button at the section &quot;Options.Show/Print ...&quot;.</source>
        <extracomment>&quot;Print additional info&quot; and &quot;Options.Show/Print ...&quot; name a check box of the display and print options and the menu entry that opens them</extracomment>
        <translation>Veuillez vérifier les seuils des bons et mauvais jours et corriger les valeurs pour raccourcir la liste des jours, ou décocher la case Imprimer «&#xa0;Infos complémentaires&#xa0;» dans Options &gt; Affichage et impression.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a legend entry in Compatibility mode: %1 the component, %2 the person&apos;s name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Following biorhythms were used to calculate the average line: </source>
        <translation>Biorythmes utilisés pour calculer la courbe moyenne&#xa0;: </translation>
    </message>
    <message>
        <source>Average line best day of month: </source>
        <translation>Meilleur jour du mois de la courbe moyenne&#xa0;: </translation>
    </message>
    <message>
        <source>Average line worst day of month: </source>
        <translation>Pire jour du mois de la courbe moyenne&#xa0;: </translation>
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
    <name>Questionnaire</name>
    <message>
        <source>Do you smile and laugh as often as other people?</source>
        <translation>Souriez-vous et riez-vous aussi souvent que les autres&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want people to think about you better that you are?</source>
        <translation>Souhaitez-vous que les autres aient de vous une meilleure opinion que vous ne le méritez&#xa0;?</translation>
    </message>
    <message>
        <source>Do you guess the right answer quickly when playing different games?</source>
        <translation>Devinez-vous vite la bonne réponse quand vous jouez à divers jeux&#xa0;?</translation>
    </message>
    <message>
        <source>Do you smoke?</source>
        <translation>Fumez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Do you get irritated by small things?</source>
        <translation>Les petites choses vous agacent-elles&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sometimes pretend to know more than you do?</source>
        <translation>Vous arrive-t-il de faire semblant d’en savoir plus que vous n’en savez&#xa0;?</translation>
    </message>
    <message>
        <source>Have you been ill more than twice in the last year?</source>
        <translation>Avez-vous été malade plus de deux fois l’année dernière&#xa0;?</translation>
    </message>
    <message>
        <source>Do you stay calm when someone criticises you?</source>
        <translation>Restez-vous calme quand quelqu’un vous critique&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often know who is calling before you answer the phone?</source>
        <translation>Savez-vous souvent qui appelle avant de décrocher le téléphone&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often feel tired in the afternoon?</source>
        <translation>Ressentez-vous souvent de la fatigue l’après-midi&#xa0;?</translation>
    </message>
    <message>
        <source>Does your mood change several times a day?</source>
        <translation>Votre humeur change-t-elle plusieurs fois par jour&#xa0;?</translation>
    </message>
    <message>
        <source>Do you always admit your mistakes at once?</source>
        <translation>Reconnaissez-vous toujours vos erreurs sur-le-champ&#xa0;?</translation>
    </message>
    <message>
        <source>Have your first impressions of people usually proved right?</source>
        <translation>Vos premières impressions sur les gens se sont-elles le plus souvent révélées justes&#xa0;?</translation>
    </message>
    <message>
        <source>Do you catch colds easily?</source>
        <translation>Vous enrhumez-vous facilement&#xa0;?</translation>
    </message>
    <message>
        <source>Do you take offence easily?</source>
        <translation>Vous vexez-vous facilement&#xa0;?</translation>
    </message>
    <message>
        <source>Does your strength vary much from one day to the next?</source>
        <translation>Votre force varie-t-elle beaucoup d’un jour à l’autre&#xa0;?</translation>
    </message>
    <message>
        <source>Do you always tell the truth, even when it costs you?</source>
        <translation>Dites-vous toujours la vérité, même quand elle vous coûte&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sometimes feel that something is about to happen before it does?</source>
        <translation>Vous arrive-t-il de sentir qu’une chose va arriver avant qu’elle ne se produise&#xa0;?</translation>
    </message>
    <message>
        <source>Do you do sports or exercise at least twice a week?</source>
        <translation>Faites-vous du sport ou de l’exercice au moins deux fois par semaine&#xa0;?</translation>
    </message>
    <message>
        <source>Do sad films or books bring you to tears?</source>
        <translation>Les films ou les livres tristes vous font-ils pleurer&#xa0;?</translation>
    </message>
    <message>
        <source>Does praise from others matter much to you?</source>
        <translation>Les compliments des autres comptent-ils beaucoup pour vous&#xa0;?</translation>
    </message>
    <message>
        <source>Do you consider yourself a lucky person?</source>
        <translation>Vous considérez-vous comme une personne chanceuse&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sleep well most nights?</source>
        <translation>Dormez-vous bien la plupart des nuits&#xa0;?</translation>
    </message>
    <message>
        <source>Do you lose your temper in traffic?</source>
        <translation>Perdez-vous votre calme dans la circulation&#xa0;?</translation>
    </message>
    <message>
        <source>Do you worry about what other people say about you?</source>
        <translation>Vous souciez-vous de ce que les autres disent de vous&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sometimes feel dizzy when you stand up quickly?</source>
        <translation>Avez-vous parfois des vertiges quand vous vous levez vite&#xa0;?</translation>
    </message>
    <message>
        <source>Do you trust your hunches when you have to decide quickly?</source>
        <translation>Vous fiez-vous à vos intuitions quand vous devez décider vite&#xa0;?</translation>
    </message>
    <message>
        <source>Do you get headaches when the weather changes?</source>
        <translation>Avez-vous mal à la tête quand le temps change&#xa0;?</translation>
    </message>
    <message>
        <source>Do you worry for a long time after a quarrel?</source>
        <translation>Une dispute vous tracasse-t-elle longtemps&#xa0;?</translation>
    </message>
    <message>
        <source>Do you find it hard to accept criticism?</source>
        <translation>Avez-vous du mal à accepter la critique&#xa0;?</translation>
    </message>
    <message>
        <source>Have you ever dreamt of something that later came true?</source>
        <translation>Avez-vous déjà rêvé d’une chose qui s’est réalisée plus tard&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel your heartbeat after climbing a few flights of stairs?</source>
        <translation>Sentez-vous votre cœur battre après avoir monté quelques étages&#xa0;?</translation>
    </message>
    <message>
        <source>Do noisy neighbours spoil your whole day?</source>
        <translation>Des voisins bruyants vous gâchent-ils toute la journée&#xa0;?</translation>
    </message>
    <message>
        <source>Are you content with the person you are?</source>
        <translation>La personne que vous êtes vous convient-elle&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often need a rest after a meal?</source>
        <translation>Avez-vous souvent besoin de repos après un repas&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often find lost things by following a sudden feeling?</source>
        <translation>Retrouvez-vous souvent des objets perdus en suivant une intuition soudaine&#xa0;?</translation>
    </message>
    <message>
        <source>Do you wake up rested in the morning?</source>
        <translation>Le matin, vous réveillez-vous en forme&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel low for no clear reason now and then?</source>
        <translation>Avez-vous de temps en temps le moral en berne sans raison claire&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sometimes make a story sound better than it was?</source>
        <translation>Vous arrive-t-il d’embellir une histoire en la racontant&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sense the mood of a room as soon as you enter it?</source>
        <translation>Sentez-vous l’ambiance d’une pièce dès que vous y entrez&#xa0;?</translation>
    </message>
    <message>
        <source>Can you work hard physically for a whole day?</source>
        <translation>Pouvez-vous fournir un gros effort physique toute une journée&#xa0;?</translation>
    </message>
    <message>
        <source>Are you upset when plans change at the last moment?</source>
        <translation>Les changements de programme de dernière minute vous contrarient-ils&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often compare yourself with other people?</source>
        <translation>Vous comparez-vous souvent aux autres&#xa0;?</translation>
    </message>
    <message>
        <source>Have you ever won a prize in a lottery or a draw?</source>
        <translation>Avez-vous déjà gagné un prix à une loterie ou à un tirage au sort&#xa0;?</translation>
    </message>
    <message>
        <source>Does your appetite change much from day to day?</source>
        <translation>Votre appétit varie-t-il beaucoup d’un jour à l’autre&#xa0;?</translation>
    </message>
    <message>
        <source>Do you find it hard to hide your feelings?</source>
        <translation>Avez-vous du mal à cacher vos sentiments&#xa0;?</translation>
    </message>
    <message>
        <source>Do you keep your word even in small things?</source>
        <translation>Tenez-vous parole même dans les petites choses&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have days when everything seems to tire you?</source>
        <translation>Avez-vous des jours où tout semble vous fatiguer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often think of a person shortly before you meet him or her?</source>
        <translation>Pensez-vous souvent à une personne peu avant de la rencontrer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you drink more than two cups of coffee a day?</source>
        <translation>Buvez-vous plus de deux tasses de café par jour&#xa0;?</translation>
    </message>
    <message>
        <source>Do you get nervous while waiting for someone who is late?</source>
        <translation>Attendre quelqu’un qui est en retard vous met-il sur les nerfs&#xa0;?</translation>
    </message>
    <message>
        <source>Can you laugh at yourself easily?</source>
        <translation>Savez-vous rire de vous-même facilement&#xa0;?</translation>
    </message>
    <message>
        <source>Do other people&apos;s moods rub off on you?</source>
        <translation>L’humeur des autres déteint-elle sur vous&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sometimes avoid a place because of a bad feeling you cannot explain?</source>
        <translation>Vous arrive-t-il d’éviter un lieu à cause d’un mauvais pressentiment que vous ne pouvez pas expliquer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have trouble falling asleep?</source>
        <translation>Avez-vous du mal à vous endormir&#xa0;?</translation>
    </message>
    <message>
        <source>Does a bad night make you short-tempered the next day?</source>
        <translation>Une mauvaise nuit vous rend-elle irritable le lendemain&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel at ease when others know more than you?</source>
        <translation>Êtes-vous à l’aise quand d’autres en savent plus que vous&#xa0;?</translation>
    </message>
    <message>
        <source>Do your joints or back ache now and then?</source>
        <translation>Avez-vous de temps en temps mal aux articulations ou au dos&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sometimes regret words said in anger?</source>
        <translation>Vous arrive-t-il de regretter des paroles dites sous le coup de la colère&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel fit most of the time?</source>
        <translation>Vous sentez-vous en forme la plupart du temps&#xa0;?</translation>
    </message>
    <message>
        <source>Do crowds make you restless?</source>
        <translation>Êtes-vous mal à l’aise dans la foule&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often guess the end of a film long before it comes?</source>
        <translation>Devinez-vous souvent la fin d’un film bien avant qu’elle n’arrive&#xa0;?</translation>
    </message>
    <message>
        <source>Do you get out of breath quickly when you run?</source>
        <translation>Manquez-vous vite de souffle quand vous courez&#xa0;?</translation>
    </message>
    <message>
        <source>Are you easily moved by music?</source>
        <translation>La musique vous émeut-elle facilement&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel the cold more than other people?</source>
        <translation>Êtes-vous plus sensible au froid que les autres&#xa0;?</translation>
    </message>
    <message>
        <source>Would you give back extra change that a cashier gave you by mistake?</source>
        <translation>Rendriez-vous la monnaie qu’un caissier vous aurait rendue en trop par erreur&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel anxious before important events?</source>
        <translation>Ressentez-vous de l’anxiété avant les événements importants&#xa0;?</translation>
    </message>
    <message>
        <source>Do things tend to work out for you when you follow your instinct?</source>
        <translation>Les choses tournent-elles bien pour vous quand vous suivez votre instinct&#xa0;?</translation>
    </message>
    <message>
        <source>Do you sit for most of your working day?</source>
        <translation>Passez-vous la plus grande partie de votre journée de travail assis&#xa0;?</translation>
    </message>
    <message>
        <source>Can you say that you are satisfied with your life in general?</source>
        <translation>Pouvez-vous dire que votre vie vous satisfait dans l’ensemble&#xa0;?</translation>
    </message>
    <message>
        <source>You have answered all questions.
Thank you for patience!
______________________
Influence of biorhythm components
on your general conditions:

Physical  		%1%
Emotional		%2%
Intellectual	%3%
Intuitional		%4%</source>
        <extracomment>%1 .. %4 the scores in percent of Physical, Emotional, Intellectual and Intuitional; the tabs line the scores up</extracomment>
        <translation>Vous avez répondu à toutes les questions.
Merci de votre patience&#xa0;!
______________________
Influence des composantes des biorythmes
sur votre état général&#xa0;:

Physique		%1&#xa0;%
Émotionnel		%2&#xa0;%
Intellectuel	%3&#xa0;%
Intuitif		%4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>QuestionnaireDialog</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 the number of the question shown, %2 the number of questions</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>The search would end after the year 9999.</source>
        <translation>La recherche se terminerait après l’an 9999.</translation>
    </message>
    <message>
        <source>The search start is not a valid month.</source>
        <translation>Le début de la recherche n’est pas un mois valide.</translation>
    </message>
</context>
<context>
    <name>SearchButton</name>
    <message>
        <source>Start search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Search in progress...</source>
        <translation>Recherche en cours…</translation>
    </message>
</context>
<context>
    <name>SearchExport</name>
    <message>
        <source>Best days</source>
        <translation>Meilleurs jours</translation>
    </message>
    <message>
        <source>Worst days</source>
        <translation>Pires jours</translation>
    </message>
    <message>
        <source>Best days (%1)</source>
        <extracomment>the head of the list of best days after a search, %1 how many were found</extracomment>
        <translation>Meilleurs jours (%1)</translation>
    </message>
    <message>
        <source>Worst days (%1)</source>
        <extracomment>the head of the list of worst days after a search, %1 how many were found</extracomment>
        <translation>Pires jours (%1)</translation>
    </message>
    <message>
        <source>Best day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Meilleur jour (Moyenne&#xa0;: %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Worst day (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %2 the Average percent</extracomment>
        <translation>Pire jour (Moyenne&#xa0;: %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Best day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Meilleur jour pour %1 (Moyenne&#xa0;: %2&#xa0;%)</translation>
    </message>
    <message>
        <source>Worst day for %1 (Average %2%)</source>
        <extracomment>a found day in an exported calendar, %1 the person&apos;s name, %2 the Average percent</extracomment>
        <translation>Pire jour pour %1 (Moyenne&#xa0;: %2&#xa0;%)</translation>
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
        <extracomment>a day without its weekday (the search&apos;s lists, the printed page): %1 the month as in a date, %2 the day in two digits, %3 the year, %4 the day without a leading zero</extracomment>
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
    <message>
        <source>1</source>
        <comment>first day of a month</comment>
        <extracomment>the first day of a month in a date, where the day has no leading zero</extracomment>
        <translation>1er</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a percentage, %1 the number</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>(select the person)</source>
        <extracomment>the caption of a person label that names nobody</extracomment>
        <translation>(choisir la personne)</translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <extracomment>time lived: %1 the number of days, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hours</source>
        <extracomment>time lived: %1 the number of hours, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <extracomment>time lived: %1 the number of minutes, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <extracomment>time lived: %1 the number of seconds, grouped in thousands</extracomment>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore program</source>
        <translation>Restaurer le programme</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>À propos de Pelmora</translation>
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
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>pelmora: unable to write to standard output
</source>
        <translation>pelmora: impossible d’écrire sur la sortie standard
</translation>
    </message>
</context>
<context>
    <name>pelmora::chart::MonthChart</name>
    <message>
        <source>Minimun must be greater than zero when LogScale is activated</source>
        <translation>Le minimum doit être supérieur à zéro quand l’échelle logarithmique est active</translation>
    </message>
    <message>
        <source>Size must be greater than zero</source>
        <translation>La taille doit être supérieure à zéro</translation>
    </message>
    <message>
        <source>Log Base must be greater than one</source>
        <translation>La base du logarithme doit être supérieure à un</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>the scale label at the bottom of the phases&apos; scale</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>crisis</source>
        <extracomment>the scale label in the middle of the phases&apos; scale, where the curves cross</extracomment>
        <translation>crise</translation>
    </message>
    <message>
        <source>max</source>
        <extracomment>the scale label at the top of the phases&apos; scale</extracomment>
        <translation>max</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::TypeAheadMenu</name>
    <message>
        <source>Type to filter</source>
        <translation>Tapez pour filtrer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>%1 more: type to narrow the list</source>
        <extracomment>%1 the number of names not listed</extracomment>
        <translation>%1 de plus&#xa0;: tapez pour réduire la liste</translation>
    </message>
</context>
<context>
    <name>pelmora::controls::WrappingSpinBox</name>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
</context>
<context>
    <name>pelmora::desktop::HelpWindow</name>
    <message>
        <source>Pelmora help</source>
        <translation>Aide de Pelmora</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ButtonBar</name>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CrisisExportDialog</name>
    <message>
        <source>Export crisis days</source>
        <translation>Exporter les jours critiques</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how the first day is shown, in Qt&apos;s date format letters (yyyy, MM, dd)</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Export ...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>À partir du</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::CurveOptionsDialog</name>
    <message>
        <source>Following biorhythm will be used to calculate average line:</source>
        <translation>Biorythmes utilisés pour calculer la courbe moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>use test results to calculate average line</source>
        <translation>utiliser les résultats du test pour calculer la courbe moyenne</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>Couleur – %1</translation>
    </message>
    <message>
        <source>%1 width</source>
        <extracomment>%1 a component&apos;s name, &quot;Physical&quot; .. &quot;Average&quot;</extracomment>
        <translation>Épaisseur – %1</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::DisplayOptionsDialog</name>
    <message>
        <source>Display and print </source>
        <translation>Affichage et impression </translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Start minimized on Tray</source>
        <translation>Démarrer réduit dans la zone de notification</translation>
    </message>
    <message>
        <source>Display &quot;Day info&quot;</source>
        <translation>Afficher «&#xa0;Infos du jour&#xa0;»</translation>
    </message>
    <message>
        <source>Display &quot;Additional info&quot;</source>
        <translation>Afficher «&#xa0;Infos complémentaires&#xa0;»</translation>
    </message>
    <message>
        <source>Print &quot;Day info&quot;</source>
        <translation>Imprimer «&#xa0;Infos du jour&#xa0;»</translation>
    </message>
    <message>
        <source>Print &quot;Additional info&quot;</source>
        <translation>Imprimer «&#xa0;Infos complémentaires&#xa0;»</translation>
    </message>
    <message>
        <source>Print footer</source>
        <translation>Imprimer le pied de page</translation>
    </message>
    <message>
        <source>Color print</source>
        <translation>Impression en couleur</translation>
    </message>
    <message>
        <source>Choose font for printing</source>
        <translation>Police d’impression</translation>
    </message>
    <message>
        <source>%1 is not installed; printing uses %2.</source>
        <extracomment>%1 the font chosen for printing, %2 the font printed in instead</extracomment>
        <translation>La police %1 n’est pas installée&#xa0;; l’impression utilise %2.</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::GradationDialog</name>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Seuils des bons et mauvais jours</translation>
    </message>
    <message>
        <source>Range of good days, % </source>
        <translation>Plage des bons jours (%) </translation>
    </message>
    <message>
        <source>Range of bad days, %</source>
        <translation>Plage des mauvais jours (%)</translation>
    </message>
    <message>
        <source>%1 good from</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1&#xa0;: bon à partir de</translation>
    </message>
    <message>
        <source>%1 bad to</source>
        <extracomment>%1 a cycle&apos;s name, &quot;Physical&quot; .. &quot;Intuitive&quot;</extracomment>
        <translation>%1&#xa0;: mauvais jusqu’à</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the good days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>à 100&#xa0;%</translation>
    </message>
    <message>
        <source>from 0% to</source>
        <extracomment>before the field of the bad days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>de 0&#xa0;% à</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPersonsDialog</name>
    <message>
        <source>Import persons from %1</source>
        <extracomment>%1 the name of the file imported from</extracomment>
        <translation>Importer des personnes depuis %1</translation>
    </message>
    <message>
        <source>&amp;Name column</source>
        <translation>Colonne du &amp;nom</translation>
    </message>
    <message>
        <source>&amp;Birth date column</source>
        <translation>Colonne de la &amp;date de naissance</translation>
    </message>
    <message>
        <source>Date &amp;format</source>
        <translation>&amp;Format de date</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>%1: %2 added, %3 already there, %4, %5 left out.</source>
        <extracomment>%1 the number of entries (&quot;3 entries&quot;), %2 .. %5 numbers of them, %4 says how many need a change (&quot;1 needs a change&quot;)</extracomment>
        <translation>%1&#xa0;: %2 à ajouter, %3 déjà là, %4, %5 à ignorer.</translation>
    </message>
    <message>
        <source>Import writes %1 and updates the birth date of %2.</source>
        <extracomment>%1 the number of new persons (&quot;2 new persons&quot;), %2 of persons (&quot;1 person&quot;)</extracomment>
        <translation>L’import enregistre %1 et met à jour la date de naissance de %2.</translation>
    </message>
    <message>
        <source> %1 must be changed or unticked first.</source>
        <extracomment>follows the sentence before; %1 the number of rows (&quot;2 rows&quot;)</extracomment>
        <translation> Il faut d’abord modifier ou décocher %1.</translation>
    </message>
    <message>
        <source>Another program added persons in the meantime; nothing was imported. The preview now shows the persons as they are.</source>
        <translation>Entre-temps, un autre programme a ajouté des personnes&#xa0;; rien n’a été importé. L’aperçu montre maintenant les personnes telles qu’elles sont.</translation>
    </message>
    <message>
        <source>%1 added, %2 updated.</source>
        <extracomment>%1 the number of persons added (&quot;2 persons&quot;), %2 the number updated</extracomment>
        <translation>Ajout&#xa0;: %1, mise à jour&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Importer des personnes</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::ImportPreviewModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Traitement</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonEditor</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Copy person %1</source>
        <extracomment>%1 the name of the person copied</extracomment>
        <translation>Copier la personne %1</translation>
    </message>
    <message>
        <source>Edit person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Modifier la personne %1</translation>
    </message>
    <message>
        <source>Stored date: %1</source>
        <extracomment>%1 the birth date as the person file holds it, which cannot be read</extracomment>
        <translation>Date enregistrée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonTickList</name>
    <message>
        <source>Type to filter</source>
        <translation>Tapez pour filtrer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::PersonsDialog</name>
    <message>
        <source>Persons</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Dates de naissance</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>Delete person</source>
        <translation>Supprimer la personne</translation>
    </message>
    <message>
        <source>Copy person</source>
        <translation>Copier la personne</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by date of birth</source>
        <translation>Trier par date de naissance</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Passer le test</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Voir/modifier les résultats du test</translation>
    </message>
    <message>
        <source>Export person ...</source>
        <translation>Exporter la personne…</translation>
    </message>
    <message>
        <source>Delete person %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Supprimer la personne %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the person %1?</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Voulez-vous vraiment supprimer la personne «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::QuestionnaireDialog</name>
    <message>
        <source>Test to %1</source>
        <extracomment>%1 the name of the person who takes the test</extracomment>
        <translation>Test pour %1</translation>
    </message>
    <message>
        <source>Please answer the question - are you Agree or Disagree?</source>
        <translation>Veuillez répondre à la question&#xa0;: êtes-vous d’accord ou non&#xa0;?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Yes (I am agree)</source>
        <translation>&amp;Oui (je suis d’accord)</translation>
    </message>
    <message>
        <source>&amp;No (I am disagree)</source>
        <translation>&amp;Non (je ne suis pas d’accord)</translation>
    </message>
    <message>
        <source>Use Yes/No button for quick jump to the next question</source>
        <translation>Passer directement à la question suivante avec Oui/Non</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Test is over</source>
        <translation>Test terminé</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Remind of the crisis days of</source>
        <translation>Rappeler les jours critiques de</translation>
    </message>
    <message>
        <source>Persons to remind of</source>
        <translation>Personnes à rappeler</translation>
    </message>
    <message>
        <source>Crisis days of</source>
        <translation>Jours critiques des cycles</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>Le jour même</translation>
    </message>
    <message>
        <source>The day before</source>
        <translation>La veille</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::SearchWindow</name>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Recherche des meilleurs et des pires jours</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Export iCalendar...</source>
        <translation>Exporter en iCalendar…</translation>
    </message>
    <message>
        <source>Best days from</source>
        <translation>Meilleurs jours à partir de</translation>
    </message>
    <message>
        <source>Worst days to</source>
        <translation>Pires jours jusqu’à</translation>
    </message>
    <message>
        <source>Range of best days, %</source>
        <translation>Plage des meilleurs jours (%)</translation>
    </message>
    <message>
        <source>Range of worst days, %</source>
        <translation>Plage des pires jours (%)</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>before the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>to 100%</source>
        <extracomment>after the field of the best days&apos; lower bound: &quot;from &lt;field&gt; to 100%&quot;</extracomment>
        <translation>à 100&#xa0;%</translation>
    </message>
    <message>
        <source>from  0%  to</source>
        <extracomment>before the field of the worst days&apos; upper bound: &quot;from 0% to &lt;field&gt;&quot;</extracomment>
        <translation>de  0&#xa0;%  à</translation>
    </message>
    <message>
        <source>Search since month</source>
        <translation>Mois de début de la recherche</translation>
    </message>
    <message>
        <source>Search since year</source>
        <translation>Année de début de la recherche</translation>
    </message>
    <message>
        <source>Years forward</source>
        <translation>Nombre d’années</translation>
    </message>
    <message>
        <source>Search since</source>
        <translation>Rechercher à partir de</translation>
    </message>
    <message>
        <source>Export the found days as CSV</source>
        <translation>Exporter les jours trouvés en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export the found days as iCalendar</source>
        <translation>Exporter les jours trouvés en iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>pelmora::dialogs::TestResultsDialog</name>
    <message>
        <source>Influence of biorhythm components
on your general conditions:</source>
        <extracomment>the heading over the four results; the line break stays</extracomment>
        <translation>Influence des composantes des biorythmes
sur votre état général&#xa0;:</translation>
    </message>
    <message>
        <source>Test results for %1</source>
        <extracomment>%1 the person&apos;s name</extracomment>
        <translation>Résultats du test pour %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::InfoArea</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Day info and Additional info</source>
        <translation>Infos du jour et infos complémentaires</translation>
    </message>
    <message>
        <source>Divider between the Day information and the Additional info</source>
        <translation>Séparateur entre les informations du jour et les infos complémentaires</translation>
    </message>
    <message>
        <source>Day info</source>
        <translation>Infos du jour</translation>
    </message>
    <message>
        <source>Day info heading</source>
        <translation>Titre des infos du jour</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Infos complémentaires</translation>
    </message>
    <message>
        <source>Additional info heading</source>
        <translation>Titre des infos complémentaires</translation>
    </message>
    <message>
        <source>Additional info contents</source>
        <translation>Contenu des infos complémentaires</translation>
    </message>
    <message>
        <source>Search of the best and worst days</source>
        <translation>Recherche des meilleurs et des pires jours</translation>
    </message>
    <message>
        <source>Line above the search</source>
        <translation>Ligne au-dessus de la recherche</translation>
    </message>
    <message>
        <source>Good and bad days</source>
        <translation>Bons et mauvais jours</translation>
    </message>
    <message>
        <source>Cycle of the lists</source>
        <translation>Cycle des listes</translation>
    </message>
    <message>
        <source>List headings</source>
        <translation>Titres des listes</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Bons jours</translation>
    </message>
    <message>
        <source>Bad days</source>
        <translation>Mauvais jours</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::MainWindow</name>
    <message>
        <source>Export the crisis days as iCalendar</source>
        <translation>Exporter les jours critiques en iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>The language you chose is shown when Pelmora starts next.</source>
        <translation>La langue choisie s’affichera au prochain démarrage de Pelmora.</translation>
    </message>
    <message>
        <source>Are you sure to restore all options to default?</source>
        <translation>Voulez-vous vraiment rétablir toutes les options par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Mode and persons</source>
        <translation>Mode et personnes</translation>
    </message>
    <message>
        <source>Chart and its month</source>
        <translation>Graphique et son mois</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <translation>Graphique des biorythmes</translation>
    </message>
    <message>
        <source>Curves shown</source>
        <translation>Courbes affichées</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Mois et année</translation>
    </message>
    <message>
        <source>Chart and information</source>
        <translation>Graphique et informations</translation>
    </message>
    <message>
        <source>Divider between the chart and the information</source>
        <translation>Séparateur entre le graphique et les informations</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>%1

The settings (such as the window&apos;s size and place) were not saved. Try again, or end Pelmora without saving them?</source>
        <extracomment>%1 why the settings file could not be written</extracomment>
        <translation>%1

Les paramètres (comme la taille et la position de la fenêtre) n’ont pas été enregistrés. Réessayer, ou quitter Pelmora sans les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard)</source>
        <translation>Fichiers vCard (*.vcf *.vcard)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to read %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>not a file</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: not a file.&quot;</extracomment>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <extracomment>Why a file cannot be read: &quot;Unable to read &lt;path&gt;: larger than 16 MiB.&quot;</extracomment>
        <translation>taille supérieure à %1 Mio</translation>
    </message>
    <message>
        <source>Import persons</source>
        <translation>Importer des personnes</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv)</source>
        <translation>Carnets d’adresses (*.vcf *.vcard *.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export persons</source>
        <translation>Exporter les personnes</translation>
    </message>
    <message>
        <source>There are no persons to export.</source>
        <translation>Il n’y a aucune personne à exporter.</translation>
    </message>
    <message>
        <source>Reading the persons ...</source>
        <translation>Lecture des personnes…</translation>
    </message>
    <message>
        <source>Writing the persons ...</source>
        <translation>Écriture des personnes…</translation>
    </message>
    <message>
        <source>Pelmora - %1</source>
        <extracomment>The window&apos;s title. %1 the mode, &quot;Personal biorhythms in Standard mode&quot;</extracomment>
        <translation>Pelmora – %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::NavigationBar</name>
    <message>
        <source>Prev Year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Prev Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Click to select the period</source>
        <translation>Cliquez pour choisir la période</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Année suivante</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PeriodDialog</name>
    <message>
        <source>Period select</source>
        <translation>Choix de la période</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Set the current period - %1</source>
        <extracomment>%1 today&apos;s month and year, &quot;September 1999&quot;</extracomment>
        <translation>Aller à la période actuelle – %1</translation>
    </message>
    <message>
        <source>Set selected period - %1</source>
        <extracomment>%1 the chosen month and year, &quot;September 1999&quot;</extracomment>
        <translation>Aller à la période choisie – %1</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::PersonBar</name>
    <message>
        <source>Click to select the person</source>
        <translation>Cliquez pour choisir la personne</translation>
    </message>
    <message>
        <source>Biorhythms for </source>
        <extracomment>Before the first person&apos;s name: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation>Biorythmes pour </translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the two persons&apos; names: &quot;Biorhythms for Anna and Boris&quot;</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>Edit person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>Pass the test</source>
        <translation>Passer le test</translation>
    </message>
    <message>
        <source>View/Edit test results</source>
        <translation>Voir/modifier les résultats du test</translation>
    </message>
    <message>
        <source>born on %1</source>
        <extracomment>%1 the date of birth, &quot;Tuesday, September 07, 1999&quot;</extracomment>
        <translation>Date de naissance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Press to choose another person in place of %1, %2</source>
        <extracomment>Read to a screen reader user. %1 the person&apos;s name, %2 &quot;born on &lt;date&gt;&quot;</extracomment>
        <translation>Cliquez pour remplacer %1 par une autre personne. %2</translation>
    </message>
    <message>
        <source>Switch to Compatibility mode</source>
        <translation>Passer en mode Compatibilité</translation>
    </message>
    <message>
        <source>Switch to Personal mode</source>
        <translation>Passer en mode Personnel</translation>
    </message>
    <message>
        <source>Switch to Enhanced mode</source>
        <translation>Passer en mode Amélioré</translation>
    </message>
    <message>
        <source>Switch to Standard mode</source>
        <translation>Passer en mode Standard</translation>
    </message>
</context>
<context>
    <name>pelmora::mainwindow::TopBar</name>
    <message>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu&apos;s title; Alt and its first letter open the menu, as for the other two titles.</extracomment>
        <translation>Aide </translation>
    </message>
    <message>
        <source>Persons ...</source>
        <translation>Personnes…</translation>
    </message>
    <message>
        <source>Import persons ...</source>
        <translation>Importer des personnes…</translation>
    </message>
    <message>
        <source>Export persons ...</source>
        <translation>Exporter les personnes…</translation>
    </message>
    <message>
        <source>Save as picture ...</source>
        <translation>Enregistrer comme image…</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export as PDF ...</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Export crisis days ...</source>
        <translation>Exporter les jours critiques…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Average line</source>
        <translation>Courbe moyenne</translation>
    </message>
    <message>
        <source>Line color and width</source>
        <translation>Couleur et épaisseur des courbes</translation>
    </message>
    <message>
        <source>Display and print</source>
        <translation>Affichage et impression</translation>
    </message>
    <message>
        <source>Good and bad days gradation</source>
        <translation>Seuils des bons et mauvais jours</translation>
    </message>
    <message>
        <source>Reminders ...</source>
        <translation>Rappels…</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Pelmora help system</source>
        <translation>Aide de Pelmora</translation>
    </message>
    <message>
        <source>About Pelmora</source>
        <translation>À propos de Pelmora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Suivre le bureau</translation>
    </message>
</context>
</TS>
