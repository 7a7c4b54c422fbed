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
