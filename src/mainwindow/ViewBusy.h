#pragma once

namespace pelmora::mainwindow {

// Clears viewIdle for the life of a handler that rebuilds the view and sets
// it again when the handler ends, also when it ends by an error.
class ViewBusy {
public:
    explicit ViewBusy(bool& idle) : idle_(idle) { idle_ = false; }
    ~ViewBusy() { idle_ = true; }
    ViewBusy(const ViewBusy&) = delete;
    ViewBusy& operator=(const ViewBusy&) = delete;

private:
    bool& idle_;
};

} // namespace pelmora::mainwindow
