#pragma once

#include <QComboBox>

class QPainter;

namespace pelmora::controls {

// How an entry is to be drawn.
struct OwnerDrawState {
    bool selected = false; // drawn on the selection colour
    bool focused = false;  // the entry has the keyboard focus
    bool enabled = true;
    bool inList = true; // in the dropped-down list; false: the closed box
};

// A drop-down list whose entries the control draws itself, all of one fixed
// height. The closed box shows its selected entry drawn the same way, inside
// the frame and arrow the style draws.
class OwnerDrawComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit OwnerDrawComboBox(QWidget* parent = nullptr);

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // Draws entry index into rect as the list or the closed box shows it.
    // Public so that a picture of every entry can be made without opening
    // the list.
    void PaintItem(QPainter& painter, int index, const QRect& rect,
                   const OwnerDrawState& state) const;

protected:
    virtual void DrawItem(QPainter& painter, int index, const QRect& rect,
                          const OwnerDrawState& state) const = 0;

    // Fills rect with the background of an entry in that state.
    void FillBackground(QPainter& painter, const QRect& rect, const OwnerDrawState& state) const;

    void paintEvent(QPaintEvent* event) override;

private:
    int itemHeight_ = 16;
};

} // namespace pelmora::controls
