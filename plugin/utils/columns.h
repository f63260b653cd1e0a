#pragma once
// Table columns declared once per command group: a translated label and the
// cell text of an item. The list headers, the list rows and the rows of the
// detail table all come from the same declaration, so a label and its cell
// cannot drift apart.
//
//   const Column<models::Image, Labels> kImageColumns[] = {
//       {&Labels::ID, [](const models::Image& i) { return PAtoA(i.ImageID); }},
//       ...};
//   HeadersOf(kImageColumns, TableLabels());    // the list's header row
//   RowOf(kImageColumns, image);                // one list row
//   DetailRowsOf(kImageColumns, image, labels); // the detail table's rows

#include <span>
#include <string>
#include <vector>

#include "plugin/utils/output.h"

namespace wi::plugin::utils {

template <class Item, class LabelSet>
struct Column {
  std::string LabelSet::*label;
  std::string (*cell)(const Item&);
};

template <class Item, class LabelSet>
std::vector<std::string> HeadersOf(std::span<const Column<Item, LabelSet>> columns, const LabelSet& labels) {
  std::vector<std::string> headers;
  headers.reserve(columns.size());
  for (const auto& column : columns) headers.push_back(labels.*column.label);
  return headers;
}

template <class Item, class LabelSet>
std::vector<std::string> RowOf(std::span<const Column<Item, LabelSet>> columns, const Item& item) {
  std::vector<std::string> cells;
  cells.reserve(columns.size());
  for (const auto& column : columns) cells.push_back(column.cell(item));
  return cells;
}

template <class Item, class LabelSet>
std::vector<DetailRow> DetailRowsOf(std::span<const Column<Item, LabelSet>> columns, const Item& item,
                                    const LabelSet& labels) {
  std::vector<DetailRow> rows;
  rows.reserve(columns.size());
  for (const auto& column : columns) rows.emplace_back(labels.*column.label, column.cell(item));
  return rows;
}

}  // namespace wi::plugin::utils
