#pragma once
// What the wall needs of the Spider's settings to put the machine on the playfield: the machine's template
// and how far below the current branch's entrance it appears. The Spider's settings asset implements it.
namespace engine::templates {
class Template;
}

namespace durnhold {

class ISpiderDescription {
public:
    virtual ~ISpiderDescription() = default;
    // The template of the machine, carrying an ISpider component; none when the designers left it out.
    virtual const engine::templates::Template* Prefab() const = 0;
    // Units below the current branch's entrance.
    virtual float SpawnRange() const = 0;
};

} // namespace durnhold
