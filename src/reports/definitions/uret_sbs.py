"""The SBS lists: the column-mode lists ListeF1T, ListeFT, ListeF1TToplam, ListeFTToplam,
ListeFTToplam2 and the whole-exam lists ListeFFT1, ListeFFT, ListeF_TC, ListeF1DYN, ListeFDYN,
ListeFBasari, ListeFBasariYab, all on A4 landscape.

The column-mode lists name every object the format hooks reach (the previews hide and move
them by these names), so their grids are written out here column by column: the D, Y and N
captions, fields and averages of one column always share one left edge.
"""
from uret import *  # noqa: F401,F403

T = "osmaster"
TITLE_TOP, SORT_TOP, BAND_TOP, CAP_TOP = 330, 600, 860, 1090
HEAD_H = 1400


class C:
    """One column: caption (object name), field (object name), average (formula, object)."""

    def __init__(self, cap, value, left, width, dec=0, capn=None, fn=None, avg=None, avgn=None,
                 avgdec=None, align="right", avgtext=None):
        self.cap, self.value, self.left, self.width = cap, value, left, width
        self.dec, self.capn, self.fn, self.avg, self.avgn = dec, capn, fn, avg, avgn
        self.avgdec = avgdec if avgdec is not None else (3 if dec == 3 else 2)
        self.align, self.avgtext = align, avgtext


def seq(start, widths):
    """Left edges of consecutive columns."""
    lefts = []
    x = start
    for w in widths:
        lefts.append(x)
        x += w
    return lefts


def siralar(d, group_field):
    """@Toplam holds the record number of the group's first row; @SiraNo counts from 1 in it."""
    d.formula("Toplam", ["if OnFirstRecord then", "numberVar kkk :=1",
                         "else if {%s.%s} <> Previous ({%s.%s}) then" % (T, group_field, T,
                                                                         group_field),
                         "numberVar kkk := RecordNumber", "else", "numberVar kkk"])
    d.formula("SiraNo", "RecordNumber-{@Toplam}+1")


def title_block(d, inst, title, sort, group_name, picture, group_title="{gruplar.E_Grad}"):
    w = d.width
    d.text("", 0, 0, 8600, 300, font={"size": 11, "bold": True}, name=inst)
    if group_name:
        d.field(group_title, 8700, 0, w - 8700 - 1400, 300,
                font={"size": 11, "bold": True}, align="left", name=group_name)
    d.text("", 0, TITLE_TOP, w - 1400, 260, font={"size": 10, "bold": True}, align="center",
           name=title)
    d.text("SIRALAMA ŞEKLİ  :", 0, SORT_TOP, 1800, 220, font=BOLD, name="Text30")
    d.text("", 1850, SORT_TOP, 6000, 220, name=sort)
    if picture:
        d.picture(w - 1300, 0, 1300, 800)


def class_line(d, name):
    """The group header of a list headed on every page: the class's name on a line of its own,
    so the averages after the class's rows (or after a run of them) are named on the page."""
    d.section("Section6", "groupHeader", 300, group=1)
    d.field("{gruplar.E_Grad}", 0, 40, 6000, 240, font={"size": 9, "bold": True}, align="left",
            name=name)


def sbs_list(name, cols, bands, inst="Text19", title="Text31", sort="Text32", group=None,
             gruplar=False, head="page", picture="page", group_name=None, label="Text33",
             size=7, page_field=None, rule_after_avg=False, new_page=True, extra=None,
             gruplar_by="e_grno", group_title="{gruplar.E_Grad}", group_line=None):
    """One list. `group` is the group field ("e_grno", "E_Gr2") or None; the title block stands
    in the page header (`head` "page") or at the head of every group ("group"); the averages
    line ends the report when ungrouped, else every group (each run of a class). The group
    names come from "gruplar" by `gruplar_by`; `group_title` is what the group's title prints.
    With the heading in the page header, `group_line` names the field that titles each group
    (each run of a class) on a line of its own."""
    d = Def(name, LAND, LAND_W, size)
    d.table(1, T)
    if gruplar:
        d.table(2, "gruplar", ["E_Grno", "E_Grad"])
        d.d["links"] = [{"from": "%s.%s" % (T, gruplar_by), "to": "gruplar.E_Grno"}]
    if group:
        d.d["groups"] = [{"value": "{%s.%s}" % (T, group), "runSummaries": True}]
        group_order(d, T, group)
        if any(c.value == "{@SiraNo}" for c in cols):
            siralar(d, group.lower())
    for c in cols:
        if c.avg:
            if c.avgtext:
                text = c.avgtext
            elif group:
                text = "Average ({%s.%s},{%s.%s})" % (T, c.value[len(T) + 2:-1], T, group.lower())
            else:
                text = "Average ({%s.%s})" % (T, c.value[len(T) + 2:-1])
            d.formula(c.avg, text)

    d.section("Section1", "reportHeader", 0)
    if head == "page":
        d.section("Section2", "pageHeader", HEAD_H)
    else:
        # Only the logo, if anything, beside the group's own title block.
        d.section("Section2", "pageHeader", 800 if picture == "page" else 0,
                  **({"underlay": True} if picture == "page" else {}))
        if picture == "page":
            d.picture(d.width - 1300, 0, 1300, 800)
        d.section("Section6", "groupHeader", HEAD_H, group=1,
                  **({"newPageBefore": True} if new_page else {}))
    title_block(d, inst, title, sort, group_name, picture == head, group_title)
    for cap, capn, first, last in bands:
        a, b = cols[first], cols[last]
        if cap:
            d.text(cap, a.left, BAND_TOP, b.left + b.width - a.left, 220, font=BOLD,
                   align="center", name=capn)
            d.hline(a.left + 30, BAND_TOP + 225, b.left + b.width - a.left - 60, 5)
        d.vline(a.left, BAND_TOP, HEAD_H - BAND_TOP, 5)
    for c in cols:
        if c.align == "right":
            d.text(c.cap, c.left, CAP_TOP, c.width - 30, 220, font=BOLD, align="right",
                   name=c.capn)
        else:
            d.text(c.cap, c.left + 100, CAP_TOP, c.width - 100, 220, font=BOLD, name=c.capn)
    d.hline(0, HEAD_H - 40, d.width, 15)
    if head == "page" and group:
        if group_line:
            class_line(d, group_line)
        else:
            # The groups of these lists print no heading of their own.
            d.section("Section6", "groupHeader", 0, group=1)

    d.section("Section3", "details", 260)
    for c in cols:
        if not c.value:
            continue
        if c.align == "right":
            d.field(c.value, c.left, 20, c.width - 30, 220, dec=c.dec, align="right", name=c.fn)
        else:
            d.field(c.value, c.left + 100, 20, c.width - 100, 220, align="left", name=c.fn)
    if extra:
        extra(d)
    for cap, capn, first, last in bands:
        d.vline(cols[first].left, 0, 260, 5)
    d.hline(0, 255, d.width, 5)

    if group:
        d.section("Section7", "groupFooter", 420 if rule_after_avg else 360, group=1)
    else:
        d.section("Section4", "reportFooter", 360)
    lc = next(c for c in cols if c.align == "left")
    first_avg = next(c for c in cols if c.avg)
    d.text("ORTALAMALAR", lc.left + 100, 60, first_avg.left - lc.left - 100, 220, font=BOLD,
           name=label)
    for c in cols:
        if c.avg:
            d.field("{@%s}" % c.avg, c.left, 60, c.width - 30, 220, dec=c.avgdec, align="right",
                    name=c.avgn)
    if rule_after_avg:
        d.hline(0, 360, d.width, 15)
    if group:
        d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 300)
    d.field("PageNumber", d.width - 800, 40, 800, 220, dec=0, align="right", name=page_field)
    d.write()


def fixed(lefts, grup_caption="Grup", grup_value="e_grno", sira="RecordNumber", names=None,
          fnames=None):
    """Sıra, Grup, No and Adı Soyadı; `lefts` gives five edges (the fifth ends the name)."""
    names = names or [None] * 4
    fnames = fnames or [None] * 4
    vals = [sira, "{%s.%s}" % (T, grup_value), "{%s.e_derno}" % T, "{%s.e_adi}" % T]
    caps = ["Sıra", grup_caption, "No", "Adı Soyadı"]
    return [C(caps[i], vals[i], lefts[i], lefts[i + 1] - lefts[i], capn=names[i], fn=fnames[i],
              align="left" if i == 3 else "right") for i in range(4)]


# --- The column-mode lists ----------------------------------------------------------------------

# ListeF1T/ListeFT: (subject, caption object, [(column, caption, field, field object, average
# object, left)]). D and Y are 440 wide so that their two-decimal averages ("17,00") stand a
# digit's width from the average before them; N gives up the room.
F1T_BLOCKS = [
    ("TÜRKÇE", "Text28", "t", "tur", [("D", "Text4", "e_td", "Field15", "Field34", 4310),
                                      ("Y", "Text5", "e_ty", "Field16", "Field35", 4750),
                                      ("N", "Text6", "e_tn", "Field18", "Field36", 5190),
                                      ("P", "Text10", "e_turpuan", "Field19", "Field37", 5690),
                                      ("S", "Text13", "der_tur", "Field20", None, 6340)]),
    ("MATEMATİK", "Text7", "m", "mat", [("D", "Text17", "e_md", "Field10", "Field30", 6870),
                                        ("Y", "Text20", "e_my", "Field11", "Field31", 7310),
                                        ("N", "Text22", "e_mn", "Field12", "Field32", 7750),
                                        ("P", "Text23", "e_matpuan", "Field13", "Field33", 8240),
                                        ("S", "Text24", "der_mat", "Field14", None, 8890)]),
    ("FEN BİLGİSİ", "Text16", "f", "fen", [("D", "Text8", "e_fd", "Field5", "Field26", 9350),
                                           ("Y", "Text9", "e_fy", "Field6", "Field27", 9790),
                                           ("N", "Text11", "e_fn", "Field7", "Field28", 10230),
                                           ("P", "Text12", "e_fenpuan", "Field8", "Field29", 10740),
                                           ("S", "Text14", "der_fen", "Field9", None, 11390)]),
    ("SOSYAL BİLGİLER", "Text29", "s", "sos",
     [("D", "Text15", "e_sd", "Field21", "Field38", 11890),
      ("Y", "Text18", "e_sy", "Field22", "Field39", 12330),
      ("N", "Text25", "e_sn", "Field23", "Field40", 12770),
      ("P", "Text26", "e_sospuan", "Field24", "Field41", 13260),
      ("S", "Text27", "der_sos", "Field25", None, 13910)]),
]
F1T_END = 14440


def liste_f1t(name, grouped):
    prefix = "grup" if grouped else ""
    if grouped:
        cols = fixed([0, 400, 800, 1360, 4310], sira="{@SiraNo}",
                     names=["Text21", "Text1", "Text2", "Text3"],
                     fnames=["Field46", "Field2", "Field3", "Field4"])
    else:
        cols = fixed([0, 400, 800, 1360, 4310], names=["Text21", "Text1", "Text2", "Text3"],
                     fnames=["Field1", "Field2", "Field3", "Field4"])
    bands = []
    for cap, capn, s, ders, block in F1T_BLOCKS:
        start = len(cols)
        for i, (letter, textn, field, fieldn, avgn, left) in enumerate(block):
            nxt = block[i + 1][5] if i + 1 < len(block) else (
                F1T_BLOCKS[[b[0] for b in F1T_BLOCKS].index(cap) + 1][4][0][5]
                if cap != "SOSYAL BİLGİLER" else F1T_END)
            if letter == "S" and grouped:
                field = "g" + field
            dec = {"D": 0, "Y": 0, "N": 2, "P": 3, "S": 0}[letter]
            cols.append(C(letter, "{%s.%s}" % (T, field), left, nxt - left, dec=dec, capn=textn,
                          fn=fieldn, avg=("%s%s%s_ort" % (prefix, s, letter.lower()))
                          if avgn else None, avgn=avgn))
        bands.append((cap, capn, start, len(cols) - 1))
    start = len(cols)
    cols.append(C("P", "{%s.e_toppuan}" % T, F1T_END, 700, dec=3,
                  capn="Text33" if grouped else "Text35", fn="Field42",
                  avg=prefix + "top_ort", avgn="Field44"))
    cols.append(C("S", "{%s.%s}" % (T, "gder_top" if grouped else "der_top"), F1T_END + 700, 560,
                  capn="Text34" if grouped else "Text36", fn="Field43"))
    bands.append(("Fen Ağ. Top.", "Text36" if grouped else "Text34", start, start + 1))
    if grouped:
        sbs_list(name, cols, bands, title="Text31", sort="Text32", group="e_grno", gruplar=True,
                 head="group", picture="page", group_name="Field45", label="Text35",
                 page_field="Field17")
    else:
        sbs_list(name, cols, bands, title="Text32", sort="Text31", label="Text33",
                 page_field="Field17")


# ListeF1TToplam family: five subjects with D, Y, N and the total-weighted points.
TOPLAM_BLOCKS = [
    ("TÜRKÇE", "Text28", "t", [("Text4", "e_td", "Field15", "Field34"),
                               ("Text5", "e_ty", "Field16", "Field35"),
                               ("Text6", "e_tn", "Field18", "Field36"),
                               ("Text10", "E_TURPUANT", "Field9", "Field37")]),
    ("MATEMATİK", "Text7", "m", [("Text17", "e_md", "Field10", "Field30"),
                                 ("Text20", "e_my", "Field11", "Field31"),
                                 ("Text22", "e_mn", "Field12", "Field32"),
                                 ("Text23", "E_MATPUANT", "Field8", "Field33")]),
    ("FEN BİLGİSİ", "Text16", "f", [("Text8", "e_fd", "Field5", "Field26"),
                                    ("Text9", "e_fy", "Field6", "Field27"),
                                    ("Text11", "e_fn", "Field7", "Field28"),
                                    ("Text12", "E_FENPUANT", "Field1", "Field29")]),
    ("SOSYAL BİLGİLER", "Text29", "s", [("Text15", "e_sd", "Field21", "Field38"),
                                        ("Text18", "e_sy", "Field22", "Field39"),
                                        ("Text25", "e_sn", "Field23", "Field40"),
                                        ("Text26", "E_SOSPUANT", "Field13", "Field41")]),
    ("YABANCI DİL", "Text36", "i", [("Text13", "e_id", "Field20", "Field43"),
                                    ("Text14", "e_iy", "Field24", "Field47"),
                                    ("Text24", "e_in", "Field25", "Field48"),
                                    ("Text27", "e_ingpuant", "Field42", "Field49")]),
]


def liste_toplam(name, kind):
    """kind: "tek" (ListeF1TToplam), "grup" (ListeFTToplam), "okul" (ListeFTToplam2)."""
    grouped = kind != "tek"
    # The count columns hold their two-decimal averages ("17,00") a digit's width after the
    # average before them; the net column, wider than its values need, gives up the room.
    name_end = 4080
    cols = fixed([0, 380, 760, 1280, name_end], grup_caption="Okul" if kind == "okul" else "Grup",
                 grup_value="E_Gr2" if kind == "okul" else "e_grno",
                 sira="{@SiraNo}" if grouped else "RecordNumber",
                 names=["Text21", "Text1", "Text2", "Text3"],
                 fnames=["Field46", "Field2", "Field3", "Field4"])
    if kind == "tek":
        cols[3].width -= 450  # room for the school code at the right end of the name column
    bands = []
    x = name_end
    for cap, capn, s, block in TOPLAM_BLOCKS:
        start = len(cols)
        for (textn, field, fieldn, avgn), letter, w in zip(block, "DYNP", (440, 440, 480, 700)):
            dec = {"D": 0, "Y": 0, "N": 2, "P": 3}[letter]
            cols.append(C(letter, "{%s.%s}" % (T, field), x, w, dec=dec, capn=textn, fn=fieldn,
                          avg="grup%s%s_ort" % (s, letter.lower()), avgn=avgn))
            x += w
        bands.append((cap, capn, start, len(cols) - 1))
    rank = {"tek": "E_Top_Der", "grup": "E_Top_Gr_Der", "okul": "E_Top_Der"}[kind]
    cols.append(C("P", "{%s.E_TOPPUANT}" % T, x, 760, dec=3, capn="Text33", fn="Field14",
                  avg="gruptop_ort", avgn="Field44"))
    cols.append(C("S", "{%s.%s}" % (T, rank), x + 760, 560, capn="Text34", fn="Field19"))
    bands.append(("", None, len(cols) - 2, len(cols) - 1))

    def gr2(d):
        d.field("{%s.E_Gr2}" % T, name_end - 450, 20, 420, 220, align="right", name="Field45")
    def okul_adi(d):
        # A school group is titled by the name stored for its code, else by the code itself:
        # its rows come from any class, so no class names it. Sheets without a code say so.
        d.formula("OkulAdi", ["if IsNull ({%s.E_Gr2}) or Trim ({%s.E_Gr2}) = \"\" then" % (T, T),
                              "\"Okul kodu girilmemiş\"",
                              "else if IsNull ({gruplar.E_Grad}) or Trim ({gruplar.E_Grad}) = \"\" then",
                              "\"Okul Kodu : \" + Trim ({%s.E_Gr2})" % T, "else",
                              "{gruplar.E_Grad}"])
    if kind == "tek":
        sbs_list(name, cols, bands, label="Text35", page_field="Field17", extra=gr2)
    elif kind == "okul":
        sbs_list(name, cols, bands, group="E_Gr2", gruplar=True, head="group", picture="page",
                 group_name="Field45", label="Text35", page_field="Field17", extra=okul_adi,
                 gruplar_by="E_Gr2", group_title="{@OkulAdi}")
    else:
        sbs_list(name, cols, bands, group="e_grno", gruplar=True, head="group", picture="group",
                 group_name="Field45", label="Text35", page_field="Field17")


# --- The whole-exam lists -----------------------------------------------------------------------

SUBJECTS4 = [("TÜRKÇE", "t", "tur", "TUR"), ("MATEMATİK", "m", "mat", "MAT"),
             ("FEN BİLGİSİ", "f", "fen", "FEN"), ("SOSYAL BİLGİLER", "s", "sos", "SOS")]


def liste_fft(name, kind):
    """kind: "tek" (ListeFFT1), "grup" (ListeFFT)."""
    cols = fixed([0, 380, 760, 1280, 4520])
    bands = []
    x = 4520
    for cap, s, ders, upper in SUBJECTS4:
        start = len(cols)
        # The count columns hold their two-decimal averages ("17,50") a digit's width after the
        # points "487,125" of the column before; the points columns give up the room.
        for letter, field, w, dec, avg in (("D", "e_%sd" % s, 440, 0, "@%sdort" % s),
                                           ("Y", "e_%sy" % s, 440, 0, "@%syort" % s),
                                           ("T P", "E_%sPUANT" % upper, 600, 3, "@t%sp_ort" % s),
                                           ("F P", "e_%spuan" % ders, 600, 3, "@%sp_ort" % s)):
            cols.append(C(letter, "{%s.%s}" % (T, field), x, w, dec=dec, avg=avg[1:]))
            x += w
        bands.append((cap, None, start, len(cols) - 1))
    start = len(cols)
    for letter, field, w, dec, avg in (("T P", "E_TOPPUANT", 800, 3, "ttop_ort"),
                                       ("S", "E_Top_Der", 550, 0, None),
                                       ("F P", "e_toppuan", 800, 3, "top_ort"),
                                       ("S", "der_top", 550, 0, None)):
        cols.append(C(letter, "{%s.%s}" % (T, field), x, w, dec=dec, avg=avg))
        x += w
    bands.append(("TOPLAM", None, start, len(cols) - 1))
    sbs_list(name, cols, bands, title="Text32", sort="Text31",
             group="e_grno" if kind == "grup" else None, label=None)


def liste_f_tc():
    l = seq(0, [450, 450, 600, 3200, 900, 700, 900, 700, 1500, 1400, 4900])
    cols = fixed(l[:5])
    cols += [C("T P", "{%s.E_TOPPUANT}" % T, l[4], 900, dec=3, avg="ttop_ort"),
             C("Grup S.", "{%s.E_Top_Gr_Der}" % T, l[5], 700),
             C("F P", "{%s.e_toppuan}" % T, l[6], 900, dec=3, avg="top_ort"),
             C("Grup S", "{%s.gder_top}" % T, l[7], 700),
             C("TC Kimlik No", "{%s.e_TC}" % T, l[8], 1500),
             C("Telefon", "{%s.e_TelNo}" % T, l[9], 1400),
             C("Notlar", None, l[10], 4800)]
    sbs_list("ListeF_TC", cols, [], title="Text32", sort="Text31", group="e_grno", label=None,
             size=8, gruplar=True, group_line="Field45")


def liste_dyn(name, grouped):
    cols = fixed([0, 380, 760, 1280, 4880], sira="{@SiraNo}" if grouped else "RecordNumber")
    gsuffix = ", {%s.e_grno})" % T if grouped else ")"
    bands = []
    x = 4880
    for cap, s, field_s in (("TÜRKÇE", "t", "t"), ("MATEMATİK", "m", "m"),
                            ("FEN BİLGİSİ", "f", "f"), ("SOSYAL BİLGİLER", "s", "s"),
                            ("YABANCI DİL", "i", "i")):
        start = len(cols)
        for letter, w, dec in (("D", 440, 0), ("Y", 440, 0), ("N", 560, 2)):
            cols.append(C(letter, "{%s.e_%s%s}" % (T, field_s, letter.lower()), x, w, dec=dec,
                          avg="grup%s%s_ort" % (s, letter.lower())))
            x += w
        bands.append((cap, None, start, len(cols) - 1))
    cols += [C("G.Net", "{@GenlNet}", x, 900, dec=2, avg="GenelNetOrt",
               avgtext="Average ({@GenlNet}" + gsuffix),
             C("Puan", "{%s.E_TOPPUANT}" % T, x + 900, 1000, dec=3, avg="PuanOrt",
               avgtext="Average ({%s.E_TOPPUANT}" % T + gsuffix),
             C("Gr.Sıra", "{%s.E_Top_Gr_Der}" % T, x + 1900, 800),
             C("Gn.Sıra", "{%s.E_Top_Der}" % T, x + 2700, 820)]

    def genl_net(d):
        d.formula("GenlNet", "{%s.e_fn} + {%s.e_mn} + {%s.e_tn} + {%s.e_sn} + {%s.e_in}"
                  % (T, T, T, T, T))
    if grouped:
        sbs_list(name, cols, bands, group="e_grno", gruplar=True, head="group", picture="group",
                 group_name="Field900", label=None, rule_after_avg=True, extra=genl_net)
    else:
        sbs_list(name, cols, bands, label=None, extra=genl_net)


def liste_basari(name, yab):
    if yab:
        l = seq(0, [450, 450, 600, 2400])
    else:
        l = seq(0, [450, 450, 600, 3900])
    x = l[-1] + ([2400] if yab else [3900])[0]
    cols = fixed(l + [x], sira="{@SiraNo}")
    bands = []
    blocks = [("TÜRKÇE", "tur", "t"), ("MATEMATİK", "mat", "m"), ("FEN BİLGİSİ", "fen", "f"),
              ("SOSYAL BİLGİLER", "sos", "s")]
    for cap, ders, s in blocks:
        start = len(cols)
        cols += [C("%", "{%s.%sbas}" % (T, ders), x, 600),
                 C("P", "{%s.e_%spuan}" % (T, ders), x + 600, 900, dec=3,
                   avg="grup%sp_ort" % s),
                 C("S", "{%s.gder_%s}" % (T, ders), x + 1500, 560)]
        x += 2060
        bands.append((cap, None, start, len(cols) - 1))
    if yab:
        start = len(cols)
        cols += [C("%", "{%s.ingbas}" % T, x, 600),
                 C("P", "{%s.e_ingpuan}" % T, x + 600, 900, dec=3, avg="grupyab_ort")]
        x += 1500
        bands.append(("YAB. DİL.", None, start, len(cols) - 1))
    start = len(cols)
    cols += [C("%", "{%s.topbas}" % T, x, 600),
             C("P", "{%s.e_toppuan}" % T, x + 600, 900, dec=3, avg="gruptop_ort"),
             C("S", "{%s.gder_top}" % T, x + 1500, 560)]
    bands.append(("TOPLAM", None, start, len(cols) - 1))
    sbs_list(name, cols, bands, group="e_grno", gruplar=True, head="group", picture="page",
             group_name="Field900", label=None, rule_after_avg=True, size=8)


def uret():
    liste_f1t("ListeF1T", False)
    liste_f1t("ListeFT", True)
    liste_toplam("ListeF1TToplam", "tek")
    liste_toplam("ListeFTToplam", "grup")
    liste_toplam("ListeFTToplam2", "okul")
    liste_fft("ListeFFT1", "tek")
    liste_fft("ListeFFT", "grup")
    liste_f_tc()
    liste_dyn("ListeF1DYN", False)
    liste_dyn("ListeFDYN", True)
    liste_basari("ListeFBasari", False)
    liste_basari("ListeFBasariYab", True)
