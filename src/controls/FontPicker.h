#pragma once

#include "controls/OwnerDrawComboBox.h"

#include <QImage>

namespace pelmora::controls {

// A drop-down list of the installed font families, sorted by name, never
// with an entry "Default". With ScalableOnly only scalable (outline) fonts are
// listed; with UseItemFont each entry is drawn in its own face; in the list
// a scalable font carries the TrueType mark. With UpdateAllForms a choice of
// the user gives every window of the program the chosen family.
class FontPicker : public OwnerDrawComboBox {
    Q_OBJECT

public:
    explicit FontPicker(QWidget* parent = nullptr);

    bool ScalableOnly() const { return scalableOnly_; }
    void SetScalableOnly(bool value);
    bool UseItemFont() const { return useItemFont_; }
    void SetUseItemFont(bool value);
    bool UpdateAllForms() const { return updateAllForms_; }
    void SetUpdateAllForms(bool value) { updateAllForms_ = value; }

    // An entry of Qt's font list without its foundry tag: "C059" for
    // "C059 [UKWN]". The box lists families by these names.
    static QString FamilyName(const QString& entry);

    // The installed family the system uses for a font of this name: the
    // family itself when installed, else the one fontconfig substitutes.
    static QString SubstituteFamily(const QString& family);

    enum class Match {
        Exact,      // the family's own entry is selected
        Substitute, // not listed: the entry of SubstituteFamily is selected
        None,       // nothing is selected (an empty name, or no entry fits)
    };
    // Selects the entry of family (any letter case) or of its substitute.
    Match SelectFamily(const QString& family);

    // Whether the entry is an outline font that scales smoothly to any size.
    bool IsTrueTypeFont(int index) const;

    // The 12 x 12 mark of scalable fonts on a background colour: a grey T
    // with a black T over it, down and to the right.
    static QImage TrueTypeMark(const QColor& background);

    // Where an entry's text starts in rect: at the left edge in the closed
    // box, 16 pixels further right in the list (the mark stands before it).
    static QPoint TextOrigin(const QRect& rect, bool inList);

protected:
    void DrawItem(QPainter& painter, int index, const QRect& rect,
                  const OwnerDrawState& state) const override;
    void changeEvent(QEvent* event) override;

private:
    void LoadFonts();
    void AdjustItemHeight();
    void SelectionChanged();

    bool scalableOnly_ = false;
    bool useItemFont_ = false;
    bool updateAllForms_ = false;
};

} // namespace pelmora::controls
