#pragma once
// The footwear book: 77 pages in 14 chapters behind a cover, with its
// chapter index, keywords, go to page and the tools of the book design.
#include "books/book_window.h"

namespace vt::books {

class Calz : public BookWindow {
public:
    Calz();

    // Icons of the page surface.
    Image *Image2 = nullptr, *Image3 = nullptr, *Image6 = nullptr;
    Line* Line9 = nullptr;
    Label *Label31 = nullptr, *Label32 = nullptr;
    // Icons of the index surface.
    Image *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr, *Image10 = nullptr, *Image11 = nullptr,
          *Image12 = nullptr, *Image13 = nullptr, *Image35 = nullptr, *Image77 = nullptr, *Image78 = nullptr;

protected:
    void build() override;

private:
    void buildIndexSurface();
    void buildPageSurface();
    void buildPageItems();
};

// The footwear book's data for the book design.
const BookTraits& footwearTraits();

} // namespace vt::books
