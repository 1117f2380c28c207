#pragma once
// Places, line points and fonts of the newspaper window's controls written as
// lists: the layouts are design data, one row a control.
#include "platform/control.h"
#include <climits>
#include <initializer_list>

namespace vt::newspaper {

constexpr int K = INT_MIN; // keep the value the control has

// One control's place: left, top, width, height; K keeps one.
struct Place {
    Control* c;
    int l, t, w, h;
};
struct LinePoints {
    Line* line;
    int x1, y1, x2, y2;
};
// A size of 0 keeps the size, an empty name keeps the name.
struct FontChange {
    Control* c;
    double size;
    const char* name;
};

inline void apply(std::initializer_list<Place> places)
{
    for (const Place& p : places) {
        p.c->move(p.l == K ? p.c->left() : p.l, p.t == K ? p.c->top() : p.t, p.w == K ? p.c->width() : p.w,
                  p.h == K ? p.c->height() : p.h);
    }
}

inline void apply(std::initializer_list<LinePoints> lines)
{
    for (const LinePoints& p : lines)
        p.line->setPoints(p.x1, p.y1, p.x2, p.y2);
}

inline void apply(std::initializer_list<FontChange> fonts)
{
    for (const FontChange& f : fonts) {
        FontSpec s = f.c->font();
        if (f.size > 0)
            s.size = f.size;
        if (*f.name)
            s.name = QString::fromLatin1(f.name);
        f.c->setFont(s);
    }
}

} // namespace vt::newspaper
