/*
 * Builds the rankings dialog under a given root: a title, three dropdowns, and a table with a
 * fixed header over a scrolling list. The `retornaInfo` behaviour is added first and is handed the
 * widgets as they are made, so its own code can reach them later; nothing here loads a ranking.
 * Rows are made on demand by a factory stored in `infos`. The header and the rows use the same
 * column constants, which keeps them in line with each other.
 */
#include "frontend/rankings/rankings.h"
#include "frontend/scenes.h"
#include "kit/widgets.h"

namespace moxa {
namespace {

constexpr Vec2 kLine{1020, 53};

struct Column {
  float x;
  float width;
  Align align;
};
// Each `x` is measured from the middle of the line. Name spans -395 to 5 and School 20 to 370, so
// a wider column needs its neighbour moved, and the outer edges have to stay within half of
// `kLine`, 510.
constexpr Column kPlace{-455, 80, Align::center};
constexpr Column kName{-195, 400, Align::left};
constexpr Column kSchool{195, 350, Align::left};
constexpr Column kPoints{435, 120, Align::center};

Ref<Text> addCell(const Ref<Object>& line, const std::string& name, const Column& column, const std::string& text = "",
                  Color color = look::ink) {
  Ref<Text> cell = addText(line, name, text, {column.x, 0}, {column.width, 46}, 30, color);
  cell->style.align = column.align;
  cell->style.wraps = false;
  return cell;
}

Ref<Dropdown> addChoice(const Ref<Object>& panel, const std::string& name, float x, List<std::string> options) {
  const Ref<Object> box = addBox(panel, name, look::field, {x, 182}, {330, 72});
  // The arrow starts at 132 - 17 = 115, and the caption below ends at -20 + 130 = 110, so long
  // options must not be given more width.
  addIcon(box, "down", {132, 0}, 34, look::blue);
  Ref<Dropdown> choice = box->add<Dropdown>();
  choice->options = std::move(options);
  choice->caption = addText(box, "Label", "", {-20, 0}, {260, 50}, 28);
  choice->caption->style.wraps = false;
  choice->listStyle = {kWhite, 20, 3, look::blue, 6, look::shadow};
  return choice;
}

void addTable(const Ref<Object>& panel, retornaInfo& rankings) {
  const Ref<Object> header = addBox(panel, "Header", {look::purple, 16}, {0, 104}, kLine);
  addIcon(header, "trophy", {kPlace.x, 0}, 38);
  rankings.rotuloNome = addCell(header, "rotuloNome", kName, "Nome", kWhite);
  rankings.rotuloEscola = addCell(header, "rotuloEscola", kSchool, "Escola", kWhite);
  addIcon(header, "star", {kPoints.x, 0}, 38);

  // Seven whole lines are visible: 7 * 53 = 371. With its middle at -116 the window's top is at
  // 69.5, just under the header's lower edge at 77.5.
  const Ref<Object> window = panel->addChild("Table", {0, -116}, {kLine.x, 7 * kLine.y});
  rankings.mostraInfoView = window->add<ScrollView>();
  const Ref<Object> list = rankings.mostraInfoView->content = window->addChild("mostraInfo");
  list->add<LayoutGroup>(LayoutGroup::kColumn, Vec2{});
  // The factory is kept after this function returns, so it holds `list` by value. The children's
  // names are the handles by which a caller can find the cells and fill them in.
  rankings.infos = [list](const std::string& name) {
    Ref<Object> line = addBox(list, name, {kWhite, 12}, {}, kLine);
    list->size = {kLine.x, list->size.y + kLine.y};  // At once, so that the view can be scrolled to this line.
    addCell(line, "Place", kPlace);
    addCell(line, "Name", kName);
    addCell(line, "School", kSchool)->style.bold = false;
    addCell(line, "Points", kPoints);
    return line;
  };

  // Has the window's place and size, so it covers the rows while the header stays visible.
  rankings.TelaLoading = addBox(panel, "TelaLoading", {look::cream}, window->position, window->size);
  addCaption(rankings.TelaLoading, "One moment...", {}, {500, 70}, 38, look::slate);
  rankings.TelaLoading->hide();
}

}  // namespace

void buildRankings(const Ref<Object>& root) {
  const Ref<retornaInfo> rankings = root->add<retornaInfo>();
  const auto [window, panel] = addDialog(root, "Rankings", {1090, 650});
  window->show();
  const Ref<Object> close = panel->child("BtnFechar");
  onClick(close, [rankings] { rankings->FecharRank(); });
  // Just over the menu's own close, which would otherwise peep out beside it.
  close->position = look::kTopRight;
  // One factor for both axes, taken from the width, brings the button to `kButtonSize` whatever
  // size the dialog gave it.
  close->scale = Vec2{look::kButtonSize / close->size.x};
  addCaption(panel, "Rankings", {0, 268}, {420, 70}, 52);
  for (const float x : {-250, 250}) addImage(panel, "Trophy", picture("noto/trophy"), {x, 268}, {68, 68});

  rankings->dropPais = addChoice(panel, "dropPais", -345, {"Ranking Nacional", "Minha Escola"});
  rankings->dropClasse = addChoice(panel, "dropClasse", 0, {"Selecione a Turma"});
  rankings->dropLivros = addChoice(panel, "dropLivros", 345, {"Selecione o Livro", "Rombel 1", "Rombel 2", "Rombel 3"});
  for (const auto& choice : {rankings->dropPais, rankings->dropClasse, rankings->dropLivros}) {
    // The chosen index is ignored, so a change in any of the three lists has the same effect.
    choice->changed += [rankings](int) { rankings->destruirRank(); };
  }
  addTable(panel, *rankings);
}

}  // namespace moxa
