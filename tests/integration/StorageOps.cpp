/*
 * Turns a seed into a repeatable run of writes. Step draws one of six cases, and the names, dates
 * and values for it come from the same generator. Since the choices also depend on the current
 * person list, a replay needs the same starting files and the same number of steps; an added or
 * dropped draw shifts all later ones.
 */
#include "StorageOps.h"
#include "model/Cycles.h"

#include "storage/AppSettings.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QFile>
#include <random>

namespace pelmora::integration {

using namespace std::chrono;

struct StorageOps::State {
    State(const QString& folder, std::uint32_t seed)
        : dat(folder + "/pelmora.dat"), ini(folder + "/pelmora.ini"), store(dat, ini),
          random(seed) {}

    storage::ProfileFile dat;
    storage::ProfileFile ini;
    // Must stay declared after dat and ini: members are initialised in declaration order, and
    // store is built from both.
    storage::PersonStore store;
    std::mt19937 random;
    int nextName = 0;

    // Gives 0 to count - 1; count must be above zero. The standard fixes the output of mt19937,
    // but not that of its distributions, hence the plain remainder.
    int Pick(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }
    // From 1 January 1900 to 7 July 2009, 39999 days later.
    sys_days AnyDate() { return sys_days{year{1900} / 1 / 1} + days{Pick(40000)}; }
    QString AnyPerson() {
        // Needs a non-empty list: the starting files hold three persons, and Step removes one only
        // while more than two are left.
        const QStringList& names = store.ListPersons();
        return names[Pick(static_cast<int>(names.size()))];
    }
    // A name no person has yet: an earlier worker on the same files may have
    // used the first numbers already.
    QString NewName() {
        QString name;
        do {
            name = QStringLiteral("P%1").arg(++nextName);
        } while (store.IsNameTaken(name));
        return name;
    }
};

StorageOps::StorageOps(const QString& folder, std::uint32_t seed)
    : state_(new State(folder, seed)) {}

StorageOps::~StorageOps() {
    delete state_;
}

void StorageOps::Step() {
    State& s = *state_;
    const int persons = static_cast<int>(s.store.ListPersons().size());
    switch (s.Pick(6)) {
    case 0:
        if (persons < 12) {
            s.store.InsertPerson(s.NewName(), s.AnyDate());
            return;
        }
        // With twelve persons or more the step changes one instead, so it still makes its write.
        [[fallthrough]];
    case 1: {
        const QString former = s.AnyPerson();
        // An even draw keeps the name and an odd one renames.
        s.store.ChangePerson(former, s.Pick(2) == 0 ? former : s.NewName(), s.AnyDate());
        return;
    }
    // Two of the six draws land here, each storing four values from 0 to 100.
    case 2:
    case 3:
        s.store.WriteTestResults(
            s.AnyPerson(), {s.Pick(101), s.Pick(101), s.Pick(101), s.Pick(101)}, model::Cycles);
        return;
    case 4:
        if (persons > 2) {
            s.store.RemovePerson(s.AnyPerson());
            return;
        }
        [[fallthrough]];
    default: {
        // Loaded first, so that the fields not drawn below are saved with the values just read.
        storage::AppSettings settings = storage::LoadSettings(s.ini, 2);
        settings.person1Name = s.AnyPerson();
        settings.enhancedShape = s.Pick(2) == 0;
        settings.curveWidths[0] = 1 + s.Pick(5);
        settings.gradationBounds.goodBound[0] = s.Pick(101);
        storage::SaveSettings(s.ini, settings, s.Pick(1000));
        return;
    }
    }
}

void PutStartingFiles(const QString& folder) {
    const auto put = [&folder](const char* name, const QByteArray& bytes) {
        QFile file(folder + "/" + name);
        // A short write also ends the process, as later comparisons rely on these exact bytes.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size()) {
            qFatal("cannot write the starting files");
        }
    };
    // The name holds UTF-8 bytes, but the lone E9 in the note is not valid UTF-8, so decoding and
    // re-encoding the whole file as UTF-8 would alter it.
    put("pelmora.dat", "; persons\r\n[Anna]\r\n; her phone 555-1234\r\nBIRTHDAY=05.01.1970\r\n"
                       "Physical=71\r\n[Zo\xC3\xAB]\r\nBIRTHDAY=01.01.1990\r\nNote=caf\xE9\r\n"
                       "[Carl]\r\nBIRTHDAY=12.12.1950\r\n");
    put("pelmora.ini", "[Persons]\r\nPerson1=Anna\r\n[Search]\r\nYearForward=3\r\n");
}

} // namespace pelmora::integration
