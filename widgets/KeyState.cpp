#include "widgets/KeyState.h"

#include <QGuiApplication>

#ifdef PULPORA_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace pulpora {

namespace {
std::optional<bool> indicator([[maybe_unused]] const char* name) {
#ifdef PULPORA_HAVE_X11
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return std::nullopt;
    Bool on = False;
    const Atom atom = XInternAtom(display, name, False);
    if (XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) == 0)
        return std::nullopt;
    return on != False;
#else
    return std::nullopt;
#endif
}
} // namespace

std::optional<bool> capsLockOn() {
    return indicator("Caps Lock");
}

std::optional<bool> numLockOn() {
    return indicator("Num Lock");
}

} // namespace pulpora
