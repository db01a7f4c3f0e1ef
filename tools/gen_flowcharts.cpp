// Draws each bidding chart's flowchart file (Short.fv) from the chart's node
// list (the .nodes file beside its module), so the drawing cannot drift from
// the code: the flowchart test walks the charts and replays their paths on
// these files.
//
//   gen_flowcharts <output folder> <list.nodes>...
//
// The drawing is the chart's decision tree: a decision's "yes" leads right and
// its "no" leads down, a line of connectors joining the no-branch to its node.
// A node reached by several branches is drawn once per branch.
#include <fstream>
#include <iostream>
#include <map>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The fields stand in the column order of a "node" line, because ReadList fills them by position.
struct sListedNode {
    std::string kind;  // node, leaf, hand
    std::string name;
    std::string yes, no;  // decisions: successor names, or "=text" for an end inside the node
    std::string text;     // decision: the test; leaf: its calls; hand: the target chart
};

struct sChartList {
    std::string shortName, title, start, source;
    std::map<std::string, sListedNode> nodes;
    // These count lines of the list, not boxes drawn: a node reached by three branches still
    // counts once. Hand lines count as leaves.
    int decisions = 0, leaves = 0;
};

// An empty field between separators is kept, but one after the last separator is not: "a", tab,
// "b", tab gives two parts. A line that is not empty gives at least one part, which lets ReadList
// look at p[0] unchecked.
std::vector<std::string> Split(std::string const& line, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Returns false with the reason in error, and the list may then be half filled. The number of
// fields is part of what identifies a line, so a known keyword with a field too many or too few is
// refused as well.
bool ReadList(std::string const& file, sChartList& list, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file;
        return false;
    }
    list.source = file;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> p = Split(line, '\t');
        const std::string where = file + ":" + std::to_string(number);
        if (p[0] == "chart" && p.size() == 2) {
            list.shortName = p[1];
        } else if (p[0] == "title" && p.size() == 2) {
            list.title = p[1];
        } else if (p[0] == "start" && p.size() == 2) {
            list.start = p[1];
        } else if (p[0] == "node" && p.size() == 5) {
            list.nodes[p[1]] = {p[0], p[1], p[2], p[3], p[4]};
            ++list.decisions;
        } else if ((p[0] == "leaf" || p[0] == "hand") && p.size() == 3) {
            list.nodes[p[1]] = {p[0], p[1], "", "", p[2]};
            ++list.leaves;
        } else {
            error = where + ": not a line of a node list";
            return false;
        }
    }
    if (list.shortName.empty() || list.start.empty() || !list.nodes.count(list.start)) {
        error = file + ": no chart name or no start node";
        return false;
    }
    // Successors are checked only after the whole file is read, since a node may name one listed
    // further down. This is what lets mPlace look nodes up with at() without a miss. Leaves and
    // hands are passed over because their yes and no are empty.
    for (auto const& [name, node] : list.nodes) {
        for (std::string const* next : {&node.yes, &node.no})
            if (node.kind == "node" && (*next).rfind('=', 0) != 0 && !list.nodes.count(*next)) {
                error = file + ": " + name + " leads to " + *next + ", which is not listed";
                return false;
            }
    }
    return true;
}

// Words of text in lines of at most width bytes.
std::vector<std::string> Wrap(std::string const& text, size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // A word wider than a line is cut into full pieces, after the pending line is pushed so
        // the order holds. With width 24, a word of 50 bytes gives two lines of 24, and its last 2
        // bytes begin the next line.
        while (word.size() > width) {
            if (!line.empty()) lines.push_back(line), line.clear();
            lines.push_back(word.substr(0, width));
            word = word.substr(width);
        }
        // The 1 is the blank between words: at width 24, a line of 20 still takes a word of 3,
        // while a word of 4 starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(line), line.clear();
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

constexpr size_t kBoxWidth = 24;
constexpr size_t kBoxTextLines = 3;

// The texts of a box, kept apart from its places in the drawing so that several elements can share
// them through an index.
struct sLogical {
    std::vector<std::string> box, comment;
    std::string target;
};
// For a decision, yes is 1 and no is 0; both are -1 for a box where the walk ends.
struct sNodeElement {
    int logical, x, y, yes, no;
};
struct sConnector {
    int entry, exit, x, y;
};

// Lays the tree out on a grid in mDraw and prints it in mWrite, so mDraw must come first, and only
// once: a second call would add all elements again. The list is held by reference and has to
// outlive the drawing.
class CDrawing {
public:
    explicit CDrawing(sChartList const& list) : m_list(list) {}

    void mDraw() { mPlace(m_list.start, 0, 0, 0); }

    // Each block is preceded by its count, so lines can't be added to a block without its count
    // following. The target line is written even when empty, which keeps every logical node in the
    // same shape. Elements refer to logical nodes by position, counted from 0.
    void mWrite(std::ostream& out) const
    {
        out << "Bridge Orvell flowchart " << m_list.shortName << "\n";
        out << "drawn from " << m_list.source << "\n";
        const std::vector<std::string> intro = {
            m_list.title,
            "",
            "Each box is a step of the computer's decision.",
            "A question's \"yes\" leads to the right and its",
            "\"no\" leads down; a box with a call ends the",
            "walk, and a box that names another chart goes",
            "on in that chart.",
            "",
            std::to_string(m_list.decisions) + " questions, " + std::to_string(m_list.leaves) + " ends.",
        };
        out << intro.size() << "\n";
        for (auto const& line : intro) out << line << "\n";
        out << m_logical.size() << "\n";
        for (auto const& node : m_logical) {
            out << node.box.size() << "\n";
            for (auto const& line : node.box) out << line << "\n";
            out << node.comment.size() << "\n";
            for (auto const& line : node.comment) out << line << "\n";
            out << node.target << "\n";
        }
        out << m_nodes.size() << "\n";
        for (auto const& e : m_nodes)
            out << e.logical << ' ' << e.x << ' ' << e.y << " 0 0 " << e.yes << ' ' << e.no << "\n";
        out << m_connectors.size() << "\n";
        for (auto const& c : m_connectors) out << "0 0 0 " << c.entry << ' ' << c.exit << ' ' << c.x << ' ' << c.y << "\n";
    }

private:
    // Returns the index of the texts stored under key, adding them only the first time; later
    // calls drop the node they bring. Indexes stay valid because entries are only appended.
    int mLogical(std::string const& key, sLogical node)
    {
        auto found = m_logicalIndex.find(key);
        if (found != m_logicalIndex.end()) return found->second;
        m_logical.push_back(std::move(node));
        return m_logicalIndex[key] = static_cast<int>(m_logical.size()) - 1;
    }

    static void mAppend(std::vector<std::string>& to, std::vector<std::string> const& lines, size_t most)
    {
        for (size_t i = 0; i < lines.size() && i < most; ++i) {
            std::string line = lines[i];
            // The last line allowed shows that text was left out: with 5 lines and most 3, the
            // third is cut to 21 bytes and gets "...", which keeps it within 24.
            if (i + 1 == most && lines.size() > most) line = line.substr(0, kBoxWidth - 3) + "...";
            to.push_back(line);
        }
    }

    // The box holds shortened text and the comment the full wording, so a long test can still be
    // read in whole there.
    int mLogicalOf(sListedNode const& node)
    {
        sLogical logical;
        logical.box.push_back(node.name);
        logical.comment.push_back(node.name);
        if (node.kind == "node") {
            mAppend(logical.box, Wrap(node.text + "?", kBoxWidth), kBoxTextLines);
            for (auto const& line : Wrap("Question: " + node.text + "?", 60)) logical.comment.push_back(line);
            logical.comment.push_back("Yes: " + Successor(node.yes));
            logical.comment.push_back("No: " + Successor(node.no));
        } else if (node.kind == "leaf") {
            mAppend(logical.box, Wrap("Call: " + node.text, kBoxWidth), kBoxTextLines);
            for (auto const& line : Wrap("Call: " + node.text, 60)) logical.comment.push_back(line);
        } else {
            logical.box.push_back("Continues in " + node.text);
            logical.comment.push_back("The auction is handed over to the " + node.text + " chart.");
            logical.target = node.text;
        }
        return mLogical(node.name, logical);
    }

    static std::string Successor(std::string const& next)
    {
        return next.rfind('=', 0) == 0 ? next.substr(1) : next;
    }

    // An end inside the decision node itself ("=text").
    int mLogicalEnd(sListedNode const& node, std::string const& text, bool yes)
    {
        sLogical logical;
        logical.box.push_back(node.name);
        mAppend(logical.box, Wrap((yes ? "Yes: " : "No: ") + text, kBoxWidth), kBoxTextLines);
        logical.comment.push_back(node.name + (yes ? " (yes)" : " (no)"));
        for (auto const& line : Wrap(text, 60)) logical.comment.push_back(line);
        // The suffix keeps the two ends of one decision apart from each other and from the
        // decision's own entry, which is stored under the plain name.
        return mLogical(node.name + (yes ? "=y" : "=n"), logical);
    }

    // Draws the branch from name with its box at (x, y); returns the rows it takes.
    int mPlace(std::string const& name, int x, int y, int depth)
    {
        // Nodes are drawn anew for each branch, so a cycle in the list would recurse without end;
        // the depth limit turns it into an error that main reports.
        if (depth > 400) throw std::runtime_error(m_list.source + ": the chart loops through " + name);
        sListedNode const& node = m_list.nodes.at(name);
        // An index is kept, not a reference, because the branches placed below append to m_nodes
        // and may move its storage.
        const size_t index = m_nodes.size();
        m_nodes.push_back({mLogicalOf(node), x, y, -1, -1});
        if (node.kind != "node") return 1;
        m_nodes[index].yes = 1;
        m_nodes[index].no = 0;
        // The yes branch is placed first because its height decides where the no branch starts. If
        // it takes 3 rows from y = 0, connectors fill rows 1 and 2 of column x and the no branch
        // begins at row 3. A yes branch of one row needs no connector.
        const int yesRows = mPlaceBranch(node, node.yes, true, x + 1, y, depth);
        for (int row = y + 1; row < y + yesRows; ++row) m_connectors.push_back({0, 0, x, row});
        return yesRows + mPlaceBranch(node, node.no, false, x, y + yesRows, depth);
    }

    // An end written as "=text" becomes a box of its own taking one row; a name is drawn as a
    // whole subtree one level deeper.
    int mPlaceBranch(sListedNode const& node, std::string const& next, bool yes, int x, int y, int depth)
    {
        if (next.rfind('=', 0) == 0) {
            m_nodes.push_back({mLogicalEnd(node, next.substr(1), yes), x, y, -1, -1});
            return 1;
        }
        return mPlace(next, x, y, depth + 1);
    }

    sChartList const& m_list;
    std::vector<sLogical> m_logical;
    std::map<std::string, int> m_logicalIndex;
    std::vector<sNodeElement> m_nodes;
    std::vector<sConnector> m_connectors;
};

}  // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, a failure in the work with 1. The first failure stops the run, and
    // charts already written stay.
    if (argc < 3) {
        std::cerr << "usage: gen_flowcharts <output folder> <list.nodes>...\n";
        return 2;
    }
    const std::string folder = argv[1];
    try {
        for (int i = 2; i < argc; ++i) {
            sChartList list;
            std::string error;
            if (!ReadList(argv[i], list, error)) {
                std::cerr << error << "\n";
                return 1;
            }
            CDrawing drawing(list);
            // Drawing comes before the output file is opened, so a looping chart fails without
            // leaving a temporary file.
            drawing.mDraw();
            const std::string file = folder + "/" + list.shortName + ".fv";
            const std::string temporary = file + ".tmp";
            {
                // The enclosing block closes the stream before the rename below. Until then an
                // existing .fv file is untouched. Binary mode keeps line ends as "\n" on every
                // platform.
                std::ofstream out(temporary, std::ios::binary);
                drawing.mWrite(out);
                if (!out) {
                    std::cerr << "cannot write " << temporary << "\n";
                    return 1;
                }
            }
            if (std::rename(temporary.c_str(), file.c_str()) != 0) {
                std::cerr << "cannot write " << file << "\n";
                return 1;
            }
        }
    } catch (std::exception const& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
