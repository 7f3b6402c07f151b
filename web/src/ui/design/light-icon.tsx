// Icons for the rows of long lists: the same <svg> the icon set draws, with
// its shapes handed to the browser as markup. The icon set's own component
// costs React two components, the <svg> and an element for each shape, and
// a wheel step over a windowed list draws a few rows of half a dozen icons
// each; this costs it one component and the <svg>. The markup is written
// once per icon from the icon set's own shapes, never from outside input.
import type { LucideIcon } from "lucide-react";
import type { JSX, SVGProps } from "react";

type Shape = readonly [string, Readonly<Record<string, string | number>>, ...unknown[]];
type IconData = { name?: string; aliases?: readonly unknown[]; size?: number; node: readonly Shape[] };

export type LightIconProps = Omit<SVGProps<SVGSVGElement>, "children" | "dangerouslySetInnerHTML" | "ref">;

// The icon's shapes as the icon set keeps them: its component hands them to
// the drawing it renders. Null for anything drawn another way.
function iconDataOf(icon: LucideIcon): IconData | null {
  const render = (icon as unknown as { render?: (props: object, ref: null) => unknown }).render;
  if (typeof render !== "function") return null;
  const data = (render({}, null) as { props?: { icon?: IconData } } | null)?.props?.icon;
  if (!data || !Array.isArray(data.node)) return null;
  // Shapes with shapes inside them are left to the icon set.
  const plain = data.node.every((shape) => Array.isArray(shape) && typeof shape[0] === "string" && shape.length === 2 && typeof shape[1] === "object");
  return plain ? data : null;
}

const escaped = (value: string) => value.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;");

export function shapeMarkup(node: readonly Shape[]): string {
  return node
    .map(([tag, attributes]) => {
      const written = Object.entries(attributes)
        .filter(([name]) => name !== "key")
        .map(([name, value]) => ` ${name}="${escaped(String(value))}"`)
        .join("");
      return `<${tag}${written}></${tag}>`;
    })
    .join("");
}

// The classes as the icon set writes them: its own, the icon's name and
// aliases, then the caller's, each once.
function classesOf(data: IconData, className: string | undefined): string {
  const aliases = (data.aliases ?? []).filter((alias): alias is string => typeof alias === "string" && alias.trim() !== "").map((alias) => `lucide-${alias}`);
  const tokens = new Set<string>();
  for (const part of ["lucide", data.name ? `lucide-${data.name}` : "", ...aliases, className ?? ""]) {
    for (const token of part.split(/\s+/)) if (token) tokens.add(token);
  }
  return [...tokens].join(" ");
}

// Whether the caller names the icon for assistive technology; if not, it is
// hidden from it, as the icon set does.
function named(props: LightIconProps): boolean {
  return Object.entries(props).some(([name, value]) => (name.startsWith("aria-") || name === "role" || name === "title") && value != null);
}

// The light form of `icon`; the icon set's own component where its shapes
// cannot be read.
export function lightIcon(icon: LucideIcon): (props: LightIconProps) => JSX.Element {
  const data = iconDataOf(icon);
  if (!data) {
    const Icon = icon;
    return function IconSetIcon(props: LightIconProps) {
      return <Icon {...props} />;
    };
  }
  const inner = { __html: shapeMarkup(data.node) };
  const box = `0 0 ${data.size ?? 24} ${data.size ?? 24}`;
  return function LightIcon({ className, ...props }: LightIconProps) {
    return (
      <svg
        xmlns="http://www.w3.org/2000/svg"
        width={24}
        height={24}
        viewBox={box}
        fill="none"
        stroke="currentColor"
        strokeWidth={2}
        strokeLinecap="round"
        strokeLinejoin="round"
        className={classesOf(data, typeof className === "string" ? className : undefined)}
        {...(named(props) ? {} : { "aria-hidden": "true" as const })}
        {...props}
        dangerouslySetInnerHTML={inner}
      />
    );
  };
}
