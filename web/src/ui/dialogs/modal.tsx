// The general dialog: a header with title and description (or a custom
// header), header actions and a close button, a scrolling body and an
// optional footer. A footer given as a function learns whether the body is
// scrolled to its end (within 8 px), so a page can hold a button back until
// the text was read.
import { useCallback, useEffect, useId, useRef, useState, type ReactNode, type RefObject } from "react";

import { cn } from "../../lib/cn";
import { DialogCloseButton, DialogPanel } from "./dialog-panel";

export type ModalSize = "sm" | "md" | "lg" | "xl" | "2xl";

const SIZE_CLASS: Record<ModalSize, string> = {
  sm: "max-w-[28rem]",
  md: "max-w-[32rem]",
  lg: "max-w-[42rem]",
  xl: "max-w-[56rem]",
  "2xl": "max-w-[1440px]",
};

const AT_END_SLACK_PX = 8;

export type ModalProps = {
  open: boolean;
  onClose: () => void;
  title?: ReactNode;
  description?: ReactNode;
  size?: ModalSize;
  children?: ReactNode;
  footer?: ReactNode | ((atEnd: boolean) => ReactNode);
  headerActions?: ReactNode;
  header?: ReactNode;
  headerBelow?: ReactNode;
  closeOnEscape?: boolean;
  closeOnBackdrop?: boolean;
  className?: string;
};

export function Modal(props: ModalProps) {
  if (!props.open) return null;
  return <OpenModal {...props} />;
}

function OpenModal({
  onClose,
  title,
  description,
  size = "md",
  children,
  footer,
  headerActions,
  header,
  headerBelow,
  closeOnEscape = true,
  closeOnBackdrop = true,
  className,
}: ModalProps) {
  const titleId = useId();
  const descriptionId = useId();
  const bodyRef = useRef<HTMLDivElement | null>(null);
  const atEnd = useBodyAtEnd(bodyRef, typeof footer === "function");
  const accessibleName = typeof title === "string" ? title : undefined;

  return (
    <DialogPanel
      onClose={onClose}
      closeOnEscape={closeOnEscape}
      closeOnBackdrop={closeOnBackdrop}
      layerClassName="items-start justify-center px-4 pt-[5vh]"
      labelledBy={header ? undefined : title ? titleId : undefined}
      label={header ? accessibleName : undefined}
      describedBy={!header && description ? descriptionId : undefined}
      className={cn("flex max-h-[85vh] w-full flex-col", SIZE_CLASS[size], className)}
    >
      <div className="shrink-0 border-b border-border">
        <div className="flex items-start gap-3 px-5 py-4">
          <div className="min-w-0 flex-1">
            {header ?? (
              <>
                {title ? (
                  <h2 id={titleId} className="text-lg font-semibold text-foreground">
                    {title}
                  </h2>
                ) : null}
                {description ? (
                  <p id={descriptionId} className="mt-0.5 text-sm text-muted-foreground">
                    {description}
                  </p>
                ) : null}
              </>
            )}
          </div>
          {headerActions ? <div className="flex shrink-0 items-center gap-2">{headerActions}</div> : null}
          <DialogCloseButton onClose={onClose} />
        </div>
        {headerBelow}
      </div>
      <div ref={bodyRef} data-modal-body="" className="min-h-0 flex-1 overflow-y-auto px-5 py-4">
        {children}
      </div>
      {footer !== undefined && footer !== null ? (
        <div className="flex shrink-0 items-center justify-end gap-2 border-t border-border px-5 py-3">
          {typeof footer === "function" ? footer(atEnd) : footer}
        </div>
      ) : null}
    </DialogPanel>
  );
}

// Whether the body is scrolled to (within 8 px of) its end: checked on open,
// on every scroll and when the body or its content changes size.
function useBodyAtEnd(bodyRef: RefObject<HTMLDivElement | null>, wanted: boolean): boolean {
  const [atEnd, setAtEnd] = useState(false);
  const measure = useCallback(() => {
    const body = bodyRef.current;
    if (!body) return;
    setAtEnd(body.scrollHeight - body.scrollTop - body.clientHeight <= AT_END_SLACK_PX);
  }, [bodyRef]);

  useEffect(() => {
    const body = bodyRef.current;
    if (!wanted || !body) return;
    measure();
    body.addEventListener("scroll", measure, { passive: true });
    let observer: ResizeObserver | undefined;
    if (typeof ResizeObserver !== "undefined") {
      observer = new ResizeObserver(measure);
      observer.observe(body);
      if (body.firstElementChild) observer.observe(body.firstElementChild);
    }
    return () => {
      body.removeEventListener("scroll", measure);
      observer?.disconnect();
    };
  }, [bodyRef, measure, wanted]);

  return atEnd;
}
