#pragma once
// The Gospel book: the introduction, the Gospel of St John in 34 pages, two
// pages of prayers and the end page, on the book design, with its index of
// 22 chapters, the size guard and the Easter calculator.
#include "books/book_window.h"

namespace vt::books {

class Vang : public BookWindow {
public:
    Vang();

    void showPage(int k) override;
    void rememberPage() override;
    void ShowRememberedPage() override;

    void aboutGospel();
    void easterDate();
    void gospelArticle();
    void sizeGuard();

    // The cover picture, the cross of the prayer pages and the about icon of the page surface.
    Image *Image2 = nullptr, *Image17 = nullptr, *Image3 = nullptr;
    Timer* Timer6 = nullptr;

protected:
    void build() override;
    void joinRunOn() override;

private:
    // The page the search started on: -1 the cover, 37 the end page.
    int returnPage_ = -1;
};

// The Gospel book's data for the book design.
const BookTraits& gospelTraits();

} // namespace vt::books
