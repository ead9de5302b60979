# -*- coding: utf-8 -*-
"""Room 7's words: object messages, the item catalogue and the hint list with its pages,
in ten languages."""
from xml.sax.saxutils import escape

LANGS = ["Korea", "English", "Japanese", "German", "French", "Russian",
         "Chinese_Simplified", "Chinese_Traditional", "Portuguese", "Spanish"]


def esc(s):
    return escape(s, {'"': "&quot;"})


def T(ko, en, ja, de, fr, ru, cs, ct, pt, es):
    return dict(zip(LANGS, (ko, en, ja, de, fr, ru, cs, ct, pt, es)))


MESSAGES = [
    ("Cabinet", T(
        "현관 수납장이에요. 코트 몇 벌과 빈 옷걸이가 있어요.",
        "A hall cabinet. Coats, and an empty hanger.",
        "玄関の収納棚。コートが数着と、空のハンガーがある。",
        "Ein Garderobenschrank. Mäntel und ein leerer Kleiderbügel.",
        "Un placard d’entrée. Des manteaux, et un cintre vide.",
        "Шкаф в прихожей. Пальто и пустая вешалка.",
        "门厅的储物柜。几件外套，还有一个空衣架。",
        "門廳的儲物櫃。幾件外套，還有一個空衣架。",
        "Um armário do corredor. Casacos e um cabide vazio.",
        "Un armario del recibidor. Abrigos y una percha vacía.")),
    ("Door_puzzle", T(
        "열쇠가 문 건너편 자물쇠에 꽂혀 있어요. 문 아래 틈이 넓어요.",
        "The key is in the lock on the other side. There's a wide gap under the door.",
        "鍵は向こう側の錠前に差さっている。ドアの下には広いすき間がある。",
        "Der Schlüssel steckt auf der anderen Seite im Schloss. Unter der Tür ist ein breiter Spalt.",
        "La clé est dans la serrure, de l’autre côté. Il y a un large jour sous la porte.",
        "Ключ торчит в замке с той стороны. Под дверью широкая щель.",
        "钥匙插在门另一边的锁里。门下有一道很宽的缝。",
        "鑰匙插在門另一邊的鎖裡。門下有一道很寬的縫。",
        "A chave está na fechadura, do outro lado. Há uma fresta larga sob a porta.",
        "La llave está en la cerradura, al otro lado. Hay una rendija ancha bajo la puerta.")),
    ("Toolbox", T(
        "공구함이에요. 대부분 잡동사니예요.",
        "A toolbox. Mostly odds and ends.",
        "工具箱。中身はほとんどがらくただ。",
        "Ein Werkzeugkasten. Meist Krimskrams.",
        "Une boîte à outils. Surtout du bric-à-brac.",
        "Ящик с инструментами. В основном всякая мелочь.",
        "一个工具箱。里面大多是零碎杂物。",
        "一個工具箱。裡面大多是零碎雜物。",
        "Uma caixa de ferramentas. Quase só bugigangas.",
        "Una caja de herramientas. Casi todo cachivaches.")),
    ("Cabinet2", T(
        "문이 삐걱거리는 주방 찬장이에요.",
        "A kitchen cabinet with a squeaky door.",
        "扉がきしむ台所の戸棚。",
        "Ein Küchenschrank mit quietschender Tür.",
        "Un placard de cuisine à la porte qui grince.",
        "Кухонный шкафчик со скрипучей дверцей.",
        "一个柜门吱呀作响的厨房橱柜。",
        "一個櫃門吱呀作響的廚房櫥櫃。",
        "Um armário de cozinha com a porta rangendo.",
        "Un armario de cocina con la puerta chirriante.")),
]

# The start message type of every speaking object (passages and items are silent).
MESSAGE_TYPES = {"Cabinet": "Special", "Door_puzzle": "Special", "Toolbox": "Special",
                 "Cabinet2": "Special"}

ITEMS = [  # Id order
    ("item_poster", "Normal"), ("item_key", "Normal"), ("item_magnifier", "Normal"),
    ("item_wire", "Normal"), ("item_hanger", "Dismantle"), ("item_lens", "Combination"),
    ("item_lensFrame", "Combination"),
]

COMBINATIONS = [("item_lens", "item_lensFrame", "item_magnifier"),
                ("item_lensFrame", "item_lens", "item_magnifier")]
DISMANTLES = [("item_hanger", "item_wire")]

DROPS = [("Hanger", "item_hanger"), ("LensFrame", "item_lensFrame"),
         ("PosterOnWall", "item_poster"), ("Lens", "item_lens")]

HINTS = [
    (1, "active_lock", "item_poster", "acquire", [
        T("작업실 벽에 크고 납작한 것이 걸려 있어요. 가져가세요.",
          "Something large and flat hangs on the wall of the workroom. Take it.",
          "作業部屋の壁に、大きくて平たいものが掛かっている。取っておこう。",
          "An der Wand der Werkstatt hängt etwas Großes, Flaches. Nimm es mit.",
          "Quelque chose de grand et plat est accroché au mur de l’atelier. Prenez-le.",
          "На стене мастерской висит что-то большое и плоское. Возьмите это.",
          "工作间的墙上挂着一样又大又扁的东西。把它拿走。",
          "工作間的牆上掛著一樣又大又扁的東西。把它拿走。",
          "Algo grande e fino está pendurado na parede da oficina. Pegue.",
          "En la pared del taller cuelga algo grande y plano. Cógelo.")]),
    (2, "inactive", "item_poster", "remove", [
        T("열쇠가 자물쇠에서 빠지면 문 건너편 바닥에 떨어져요.",
          "If the key falls out of the lock, it lands on the floor on the other side.",
          "鍵が錠前から抜け落ちたら、ドアの向こう側の床に落ちてしまう。",
          "Fällt der Schlüssel aus dem Schloss, landet er drüben auf dem Boden.",
          "Si la clé tombe de la serrure, elle atterrit par terre, de l’autre côté.",
          "Если ключ выпадет из замка, он упадёт на пол с той стороны.",
          "钥匙要是从锁里掉出来，就会落在门另一边的地上。",
          "鑰匙要是從鎖裡掉出來，就會落在門另一邊的地上。",
          "Se a chave cair da fechadura, vai parar no chão do outro lado.",
          "Si la llave se sale de la cerradura, caerá al suelo del otro lado."),
        T("포스터를 문 아래 틈(또는 열쇠 구멍)에 사용해 밀어 넣으세요.",
          "Use the poster on the gap under the door (or on its keyhole) to slide it through.",
          "ポスターをドアの下のすき間（または鍵穴）に使って、向こうへ差し込もう。",
          "Benutze das Poster am Spalt unter der Tür (oder am Schlüsselloch), um es durchzuschieben.",
          "Utilisez l’affiche sur le jour sous la porte (ou sur la serrure) pour la glisser dessous.",
          "Используйте плакат на щели под дверью (или на скважине), чтобы просунуть его.",
          "对门下的缝（或锁孔）使用海报，把它塞过去。",
          "對門下的縫（或鎖孔）使用海報，把它塞過去。",
          "Use o pôster na fresta sob a porta (ou na fechadura) para deslizá-lo por baixo.",
          "Usa el póster en la rendija bajo la puerta (o en la cerradura) para deslizarlo.")]),
    (2, "inactive", "item_magnifier", "acquire", [
        T("공구함에 렌즈 없는 돋보기 틀이 있어요. 렌즈는 주방 찬장에 싸여 있어요.",
          "The toolbox has a magnifier frame without glass. A lens is wrapped up in the kitchen cabinet.",
          "工具箱にはガラスのない虫めがねの枠がある。レンズは台所の戸棚に包んでしまってある。",
          "Im Werkzeugkasten liegt ein Lupenrahmen ohne Glas. Im Küchenschrank ist eine Linse eingewickelt.",
          "La boîte à outils contient une monture de loupe sans verre. Une lentille est emballée dans le placard de cuisine.",
          "В ящике с инструментами — оправа лупы без стекла. Линза завёрнута в кухонном шкафчике.",
          "工具箱里有个没有镜片的放大镜框。厨房橱柜里包着一块镜片。",
          "工具箱裡有個沒有鏡片的放大鏡框。廚房櫥櫃裡包著一塊鏡片。",
          "A caixa de ferramentas tem uma armação de lupa sem vidro. Há uma lente embrulhada no armário da cozinha.",
          "En la caja de herramientas hay un marco de lupa sin cristal. En el armario de la cocina hay una lente envuelta."),
        T("렌즈와 틀을 선택하고 조합을 누르세요.",
          "Select the lens and the frame and press Combine.",
          "レンズと枠を選んで「組み合わせる」を押そう。",
          "Wähle die Linse und den Rahmen und tippe auf Kombinieren.",
          "Sélectionnez la lentille et la monture, puis appuyez sur Combiner.",
          "Выберите линзу и оправу и нажмите «Соединить».",
          "选中镜片和镜框，然后点“组合”。",
          "選取鏡片和鏡框，然後點「組合」。",
          "Selecione a lente e a armação e toque em Combinar.",
          "Selecciona la lente y el marco y pulsa Combinar.")]),
    (2, "inactive", "item_wire", "acquire", [
        T("곧은 철사라면 열쇠를 자물쇠에서 밀어낼 수 있어요. 현관 수납장에 옷걸이가 있어요.",
          "Straight wire can push a key out of a lock. The hall cabinet has a coat hanger.",
          "まっすぐな針金なら、鍵を錠前から押し出せる。玄関の収納棚にハンガーがある。",
          "Gerader Draht kann einen Schlüssel aus dem Schloss schieben. Im Garderobenschrank hängt ein Bügel.",
          "Un fil de fer droit peut pousser une clé hors d’une serrure. Le placard d’entrée contient un cintre.",
          "Прямой проволокой можно вытолкнуть ключ из замка. В шкафу в прихожей есть вешалка.",
          "笔直的铁丝能把钥匙从锁里顶出去。门厅的储物柜里有个衣架。",
          "筆直的鐵絲能把鑰匙從鎖裡頂出去。門廳的儲物櫃裡有個衣架。",
          "Um arame reto pode empurrar a chave para fora da fechadura. O armário do corredor tem um cabide.",
          "Un alambre recto puede empujar una llave fuera de la cerradura. En el armario del recibidor hay una percha."),
        T("옷걸이를 선택하고 분해를 누르세요.",
          "Select the hanger and press Take apart.",
          "ハンガーを選んで「分解する」を押そう。",
          "Wähle den Bügel und tippe auf Zerlegen.",
          "Sélectionnez le cintre et appuyez sur Démonter.",
          "Выберите вешалку и нажмите «Разобрать».",
          "选中衣架，然后点“拆开”。",
          "選取衣架，然後點「拆開」。",
          "Selecione o cabide e toque em Desmontar.",
          "Selecciona la percha y pulsa Desmontar.")]),
    (2, "inactive", "Door_puzzle", "find", [
        T("열쇠 구멍을 누르세요. 먼저 돋보기로 안을 들여다보세요.",
          "Tap the keyhole. Look inside with the magnifier first.",
          "鍵穴をタップしよう。まずは虫めがねで中をのぞこう。",
          "Tippe auf das Schlüsselloch. Schau zuerst mit der Lupe hinein.",
          "Touchez la serrure. Regardez d’abord à l’intérieur avec la loupe.",
          "Нажмите на замочную скважину. Сначала загляните в неё через лупу.",
          "点一下锁孔。先用放大镜往里看。",
          "點一下鎖孔。先用放大鏡往裡看。",
          "Toque na fechadura. Olhe lá dentro com a lupa primeiro.",
          "Toca la cerradura. Mira primero dentro con la lupa."),
        T("열쇠 구멍에 돋보기를 사용한 다음, 철사를 사용하세요.",
          "Use the magnifier on the keyhole, then use the wire on it.",
          "鍵穴に虫めがねを使ってから、針金を使おう。",
          "Benutze die Lupe am Schlüsselloch, danach den Draht.",
          "Utilisez la loupe sur la serrure, puis le fil de fer.",
          "Используйте на скважине лупу, а затем проволоку.",
          "先对锁孔使用放大镜，再使用铁丝。",
          "先對鎖孔使用放大鏡，再使用鐵絲。",
          "Use a lupa na fechadura e depois o arame.",
          "Usa la lupa en la cerradura y después el alambre.")]),
    (1, "inactive", "item_key", "acquire", [
        T("열쇠가 포스터 위로 떨어졌어요. 포스터를 눌러 당겨 오세요.",
          "The key has dropped onto the poster. Tap the poster to pull it back.",
          "鍵はポスターの上に落ちた。ポスターをタップして引き戻そう。",
          "Der Schlüssel ist aufs Poster gefallen. Tippe aufs Poster, um es zurückzuziehen.",
          "La clé est tombée sur l’affiche. Touchez l’affiche pour la ramener.",
          "Ключ упал на плакат. Нажмите на плакат, чтобы вытянуть его обратно.",
          "钥匙掉在海报上了。点一下海报把它拉回来。",
          "鑰匙掉在海報上了。點一下海報把它拉回來。",
          "A chave caiu sobre o pôster. Toque no pôster para puxá-lo de volta.",
          "La llave ha caído sobre el póster. Toca el póster para tirar de él.")]),
    (1, "inactive", "Door", "find", [
        T("문에 열쇠를 사용한 다음, 문을 눌러 나가세요.",
          "Use the key on the door, then tap the door to leave.",
          "ドアに鍵を使ってから、ドアをタップして外に出よう。",
          "Benutze den Schlüssel an der Tür und tippe dann auf die Tür, um zu gehen.",
          "Utilisez la clé sur la porte, puis touchez la porte pour sortir.",
          "Используйте ключ на двери, затем нажмите на дверь, чтобы выйти.",
          "对门使用钥匙，然后点一下门离开。",
          "對門使用鑰匙，然後點一下門離開。",
          "Use a chave na porta e depois toque na porta para sair.",
          "Usa la llave en la puerta y luego toca la puerta para salir.")]),
]
