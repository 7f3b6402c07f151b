// A button that opens a menu of items on the popup layer: the menu is a
// floating panel placed against the button, and closes on a press outside,
// on Escape, on a scroll outside it, and after an item is chosen (the items
// are handed `close`). `isolated` keeps presses on the button and the menu
// from reaching the row or card around them. A host that must know or steer
// the open state passes its own `layer`; `follow` keeps the menu on a button
// that moves while it is open.
import type { CSSProperties, ReactNode } from "react";

import type { Box, Size, Viewport } from "./placement";
import { FloatingPanel } from "./floating-panel";
import { usePopupLayer, type PopupLayer } from "./use-popup-layer";

export type MenuButtonProps = {
  // The button's content, or a drawing of it that knows whether the menu is open.
  trigger: ReactNode | ((open: boolean) => ReactNode);
  label?: string;
  title?: string;
  className?: string;
  disabled?: boolean;
  isolated?: boolean;
  layer?: PopupLayer;
  menuLabel?: string;
  menuClassName?: string;
  menuStyle?: CSSProperties;
  follow?: boolean;
  prepare?: (anchor: Box, vp: Viewport) => CSSProperties;
  place: (anchor: Box, size: Size, vp: Viewport) => { top: number; left: number };
  children: (close: () => void) => ReactNode;
};

const stop = (e: { stopPropagation: () => void }) => e.stopPropagation();

export function MenuButton(props: MenuButtonProps) {
  const own = usePopupLayer();
  const { open, toggle, close, buttonRef, panelRef } = props.layer ?? own;
  const isolated = props.isolated ?? false;
  return (
    <>
      <button
        ref={buttonRef}
        type="button"
        aria-label={props.label}
        title={props.title}
        aria-haspopup="menu"
        aria-expanded={open}
        disabled={props.disabled}
        className={props.className}
        onPointerDown={isolated ? stop : undefined}
        onClick={(e) => {
          if (isolated) e.stopPropagation();
          toggle();
        }}
      >
        {typeof props.trigger === "function" ? props.trigger(open) : props.trigger}
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          role="menu"
          aria-label={props.menuLabel}
          className={props.menuClassName}
          style={props.menuStyle}
          follow={props.follow}
          prepare={props.prepare}
          place={props.place}
          onPointerDown={isolated ? stop : undefined}
          onClick={isolated ? stop : undefined}
        >
          {props.children(close)}
        </FloatingPanel>
      ) : null}
    </>
  );
}
