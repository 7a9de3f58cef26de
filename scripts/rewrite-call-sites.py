#!/usr/bin/env python3
"""Brings code written against the old window and naming calls up to date,
for branches that were started before them; run it over the files a merge
brought in, then build:

    scripts/rewrite-call-sites.py $(git diff --name-only HEAD~1 -- '*.cpp' '*.h')

- win_printf(W, 1, ...) and win_write(W, 1, ...) lose the wrap flag;
- win_open with 15 positional arguments becomes win_open(place, style, title);
- at(i), the array subscript cast, becomes index_cast(i);
- enumerators in lower_snake become kCamelCase, kEditX becomes EditKind::kX.
Files it does not need to change are left as they are; running it twice
changes nothing more."""
import re
import sys

def split_args(text, start):
    """Arguments of the call whose '(' is at text[start]; returns (args, end index after ')')."""
    depth, i, args, cur, in_str = 0, start, [], '', None
    while i < len(text):
        c = text[i]
        if in_str:
            cur += c
            if c == '\\': cur += text[i + 1]; i += 1
            elif c == in_str: in_str = None
        elif c in '"\'':
            in_str = c; cur += c
        elif c in '{[':
            depth += 1; cur += c
        elif c in '}]':
            depth -= 1; cur += c
        elif c == '(':
            depth += 1
            if depth > 1: cur += c
        elif c == ')':
            depth -= 1
            if depth == 0:
                args.append(cur.strip()); return args, i + 1
            cur += c
        elif c == ',' and depth == 1:
            args.append(cur.strip()); cur = ''
        else:
            cur += c
        i += 1
    raise ValueError('unbalanced call')

STYLES = {('7', '1'): 'kWhiteOnBlue', ('0', '2'): 'kBlackOnGreen', ('1', '3'): 'kBlueOnCyan',
          ('1', '7'): 'kBlueOnWhite', ('4', '7'): 'kRedOnWhite'}
FULL = ('0', '0', '23', '78')

def rewrite_open(args):
    top, left, rows, cols, tfg, tbg, border, bfg, bbg, title, ttfg, ttbg, foot, ffg, fbg = args
    same = (tfg, tbg) == (bfg, bbg) == (ttfg, ttbg) == (ffg, fbg)
    if same and border == '1' and (tfg, tbg) in STYLES:
        style = STYLES[(tfg, tbg)]
    elif same and border == '1':
        style = 'single_frame({%s, %s})' % (tfg, tbg)
    else:
        frame = {'0': 'kNone', '1': 'kSingle'}.get(border, 'kDouble')
        style = ('{.text = {%s, %s}, .frame = FrameKind::%s, .frame_colours = {%s, %s}, '
                 '.title_colours = {%s, %s}, .foot_colours = {%s, %s}}'
                 % (tfg, tbg, frame, bfg, bbg, ttfg, ttbg, ffg, fbg))
    place = 'kFullScreen' if (top, left, rows, cols) == FULL else '{%s, %s, %s, %s}' % (top, left, rows, cols)
    out = [place, style]
    if foot != '""': out += [title, foot]
    elif title != '""': out.append(title)
    return out

def rewrite(text):
    out, pos = [], 0
    for m in re.finditer(r'\b(win_printf|win_write|win_open)\(', text):
        if m.start() < pos: continue
        name = m.group(1)
        try:
            args, end = split_args(text, m.end() - 1)
        except ValueError:
            continue
        if name in ('win_printf', 'win_write'):
            if len(args) < 3 or args[1] != '1': continue
            # drop ", 1" after the first argument, keeping the rest as written
            body = text[m.end():end]
            first = re.match(r'\s*([^,]*?),\s*1\s*,\s*', body, re.S)
            if not first or first.group(1).strip() != args[0]: continue
            out.append(text[pos:m.end()] + first.group(1) + ', ' + body[first.end():])
        else:
            if len(args) != 15: continue
            out.append(text[pos:m.end()] + ', '.join(rewrite_open(args)) + ')')
        pos = end
    out.append(text[pos:])
    return ''.join(out)

ENUMS = {
    'RegretProgress': ['none', 'specified', 'fitted'],
    'InputMode': ['keyboard', 'batch'],
    'GridPlace': ['in_grid', 'below_grid', 'beyond_grid', 'not_finite'],
    'LackOfFitVerdict': ['not_significant', 'significant_5', 'highly_significant_1'],
    'IterationEnd': ['another', 'accepted', 'abandoned'],
    'GammaStop': ['slope_near_one', 'correlation_fell', 'key_pressed', 'iteration_limit',
                  'expectancy_unusable'],
}
def camel(v):
    return 'k' + ''.join(p[:1].upper() + p[1:] for p in v.split('_'))
EDIT = ['Printable', 'Integer', 'Real', 'Letters', 'Capitals', 'FromSet']


def rename(text):
    text = re.sub(r'(?<![.>\w:])(?<!Rgb )(?<!int )(?<!uint8_t )at\(', 'index_cast(', text)
    for e, values in ENUMS.items():
        for v in values:
            text = re.sub(r'\b%s::%s\b' % (e, v), '%s::%s' % (e, camel(v)), text)
    for k in EDIT:
        text = re.sub(r'\bkEdit%s\b' % k, 'EditKind::k%s' % k, text)
    return text


for path in sys.argv[1:]:
    if path.endswith(('window_layer.h', 'window_layer.cpp', 'window_output.cpp')):
        continue
    text = open(path).read()
    new = rename(rewrite(text))
    if new != text:
        open(path, 'w').write(new)
        print('rewrote', path)
