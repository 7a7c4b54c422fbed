#pragma once

#include "contacts/ContactEntry.h"

#include <QByteArrayView>
#include <chrono>
#include <memory>
#include <vector>

namespace pelmora::contacts {

// The persons of a vCard file (versions 2.1, 3.0 and 4.0, any number of
// cards), in file order. Per card: the name is FN, else N put together as
// given name and family name; the birthday is BDAY; X-PELMORA-PHYSICAL,
// -EMOTIONAL, -INTELLECTUAL and -INTUITIONAL are Pelmora's own test results
// (whole numbers 0 to 100; others are ignored).
//
// Decoding: folded lines are unfolded; QUOTED-PRINTABLE (with its soft line
// breaks) and BASE64 values are decoded, then read in their CHARSET, else as
// UTF-8 or, when that fails, Windows-1252; escaped commas, semicolons,
// backslashes and line breaks are read back. A card inside a card (2.1's
// AGENT) is not a person. A card cut off by the end of the file still counts.
// Never fails: what cannot be read is left out.
std::vector<ContactEntry> ReadVCards(QByteArrayView bytes, std::chrono::sys_days today);

// ReadVCards in pieces, so that a long file can be read a little at a time:
// Feed takes the file's bytes in their order, each piece ending at the end
// of a line (the last may end without one); Finish gives what ReadVCards
// gives of the whole.
class VCardStream {
public:
    explicit VCardStream(std::chrono::sys_days today);
    ~VCardStream();
    VCardStream(const VCardStream&) = delete;
    VCardStream& operator=(const VCardStream&) = delete;

    void Feed(QByteArrayView bytes);
    std::vector<ContactEntry> Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Whether the bytes start like a vCard file (after blank lines and a byte
// order mark): for files that come without a telling name.
bool LooksLikeVCard(QByteArrayView bytes);

} // namespace pelmora::contacts
