#pragma once
// The saved fields of one record type, listed once by the record's Describe function and shared
// by the writer and the reader (see XmlRecord.h).
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/storage/XmlRecord.h"
#include "game/storage/XmlValue.h"

namespace ringside {

template <class T>
class XmlFields {
  public:
    // Adds a field saved as the element `name`. Fields are written in the order they are added.
    template <class V>
    requires XmlFieldType<V>
    void Add(std::string_view name, V T::*member) {
        for (const auto& field : fields_) {
            if (field->name == name) {
                throw std::logic_error(std::string(T::kXmlName) + " lists the field '" +
                                       std::string(name) + "' twice");
            }
        }
        fields_.push_back(std::make_unique<Member<V>>(name, member));
    }

    // The field list of T, built on first use from T::Describe.
    static const XmlFields& Get() {
        static const XmlFields fields = [] {
            XmlFields f;
            T::Describe(f);
            return f;
        }();
        return fields;
    }

    std::size_t size() const { return fields_.size(); }

    // `<name attributes>` with one child per field, or `<name attributes />` when no field writes
    // anything.
    void WriteElement(std::string& out, int depth, std::string_view name, const T& record,
                      std::string_view attributes = {}) const {
        const std::size_t mark = xml_detail::OpenElement(out, depth, name, attributes);
        for (const auto& field : fields_) field->Write(out, depth + 1, record);
        xml_detail::CloseElement(out, depth, name, mark);
    }

    // Sets each field from the child element of its name, in whatever order they come; elements
    // that match no field are skipped, fields without an element keep their value.
    void ReadChildren(const pugi::xml_node& element, T& record) const {
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            const std::string_view childName = child.name();
            for (const auto& field : fields_) {
                if (field->name == childName) {
                    field->Read(child, record);
                    break;
                }
            }
        }
    }

  private:
    struct Field {
        explicit Field(std::string_view n) : name(n) {}
        virtual ~Field() = default;
        virtual void Write(std::string& out, int depth, const T& record) const = 0;
        virtual void Read(const pugi::xml_node& element, T& record) const = 0;
        std::string name;
    };

    template <class V>
    struct Member final : Field {
        Member(std::string_view n, V T::*m) : Field(n), member(m) {}
        void Write(std::string& out, int depth, const T& record) const override {
            XmlValue<V>::Write(out, depth, this->name, record.*member);
        }
        void Read(const pugi::xml_node& element, T& record) const override {
            XmlValue<V>::Read(element, record.*member);
        }
        V T::*member;
    };

    std::vector<std::unique_ptr<Field>> fields_;
};

}  // namespace ringside
