#pragma once

#include "graph/TCanvas.h"
#include "graph/TMemo.h"

#include <cstdint>
#include <string>

// A drawing surface and a pane that keep nothing, for using the graph where there is no window:
// tools that write graph files, benchmarks. The surface has the window's size.
class BezOkna : public TCanvas, public TMemo {
public:
    void SetPenColor(TColor) override {}
    void SetPenWidth(std::int32_t) override {}
    void SetPenStyleSolid() override {}
    void SetFontColor(TColor) override {}
    void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}
    void TextOut(std::int32_t, std::int32_t, const std::string&) override {}
    std::int32_t TextWidth(const std::string&) override { return 0; }
    std::int32_t TextHeight(const std::string&) override { return 0; }
    void TextRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                  std::int32_t, const std::string&) override {}
    std::int32_t Width() const override { return 506; }
    std::int32_t Height() const override { return 535; }
    void Clear() override {}
    void Add(const std::string&) override {}
};
