// The closing rules every floating panel shares: while open, a press outside
// the given elements, Escape, or a scroll outside the panel closes it.
// `usePopupLayer` adds the open state and the two refs of a button that
// opens a panel beneath it.
import { useRef, useState, type RefObject } from "react";

import { useCloseOnScroll } from "./use-close-on-scroll";
import { useEscapeLayer } from "./use-escape-layer";
import { useOutsidePress } from "./use-outside-press";

// `closeOnScroll: false` keeps a panel open while the page under it scrolls,
// for a panel in the fixed header, whose place no scroll of the page moves.
// `anchor` names the element the panel is placed against: a scroll then
// closes the panel only when it moved that element.
export type DismissOptions = { sparePanels?: boolean; closeOnScroll?: boolean; anchor?: RefObject<HTMLElement | null> };

export function useDismissLayer(
  open: boolean,
  inside: ReadonlyArray<RefObject<HTMLElement | null>>,
  close: () => void,
  options: DismissOptions = {},
): void {
  useOutsidePress(open, inside, close, options);
  useCloseOnScroll(open && options.closeOnScroll !== false, close, options.anchor);
  useEscapeLayer(open, close);
}

export type PopupLayer = {
  open: boolean;
  setOpen: (open: boolean) => void;
  toggle: () => void;
  close: () => void;
  buttonRef: RefObject<HTMLButtonElement | null>;
  panelRef: RefObject<HTMLDivElement | null>;
};

export function usePopupLayer(options: DismissOptions = {}): PopupLayer {
  const [open, setOpen] = useState(false);
  const buttonRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const close = () => setOpen(false);
  const toggle = () => setOpen((v) => !v);
  useDismissLayer(open, [buttonRef, panelRef], close, { ...options, anchor: buttonRef });
  return { open, setOpen, toggle, close, buttonRef, panelRef };
}
