#pragma once
// Readable class names for messages and for code that recognises a class by name: the
// compiler's name of the type without its namespaces ("ringside::UIPause" gives "UIPause").
#include <string>
#include <typeinfo>

namespace eng {

std::string typeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

}  // namespace eng
