#pragma once
// The footwear book: 77 pages in 14 chapters behind a cover, with its
// chapter index, keywords, go to page and the tools of the book design.
#include "books/book_window.h"

namespace vt::books {

class Calz : public BookWindow {
public:
    Calz();

    // The cover picture and the about icon of the page surface; the page links of the index surface.
    Image *Image2 = nullptr, *Image3 = nullptr, *Image12 = nullptr, *Image13 = nullptr;

protected:
    void build() override;
};

// The footwear book's data for the book design.
const BookTraits& footwearTraits();

} // namespace vt::books
